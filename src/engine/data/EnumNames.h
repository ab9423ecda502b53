// The names of an enumeration declared with BOOST_DESCRIBE_ENUM or BOOST_DESCRIBE_NESTED_ENUM.
#pragma once

#include <array>
#include <boost/describe.hpp>
#include <optional>
#include <string_view>

template <class Enum>
struct Enumerator {
    std::string_view name;
    Enum value;
};

// In declaration order.
template <class Enum>
inline constexpr auto kEnumerators = []<template <class...> class List, class... Described>(List<Described...>) {
    return std::array<Enumerator<Enum>, sizeof...(Described)>{{{Described::name, Described::value}...}};
}(boost::describe::describe_enumerators<Enum>{});

// Empty for a value that has no name.
template <class Enum>
std::string_view EnumName(Enum value) {
    for (const auto& enumerator : kEnumerators<Enum>) {
        if (enumerator.value == value) return enumerator.name;
    }
    return {};
}

template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    for (const auto& enumerator : kEnumerators<Enum>) {
        if (enumerator.name == name) return enumerator.value;
    }
    return std::nullopt;
}
