#pragma once
#include <optional>
#include <string_view>

// The kinds of cat (CatFactory::CatType in the simulation), as the tables and saves store them.
enum class CatType : int { None = 0, Master = 1, Chef = 2, Waiter = 3, Customer = 4 };

// The name a save file uses for a kind ("Chef"), and back; nothing for an unknown name.
std::string_view CatTypeName(CatType type);
std::optional<CatType> CatTypeFromName(std::string_view name);
