#pragma once

// The store a build is made for.
enum class EStoreType { AOS = 1 };
