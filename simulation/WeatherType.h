#pragma once

// The weather of a stage; each has its own row of chances for the next draw.
enum class WeatherType : int { Sunny = 1, Rain = 2, Snow = 3 };
