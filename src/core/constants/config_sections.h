/*
 * Gives compile-time names to the configuration sections, so that code which picks a section
 * shares one spelling instead of repeating literals. Each view points at a string literal, which
 * lives as long as the program, so a copy of the view can be kept.
 */
#pragma once

#include <string_view>

/// The sections of the configuration that the server pushes.
namespace section {

inline constexpr std::string_view risk = "risk";
inline constexpr std::string_view equ = "equ";
inline constexpr std::string_view arena = "arena";
inline constexpr std::string_view train = "train";
inline constexpr std::string_view lottery = "lottery";
inline constexpr std::string_view tower = "tower";
inline constexpr std::string_view explore = "explore";
inline constexpr std::string_view slave = "slave";
inline constexpr std::string_view pet = "pet";
inline constexpr std::string_view atlas = "atlas";
inline constexpr std::string_view skill = "skill";
// Keep the qualifier: under a using-directive, plain `system` can clash with the C library
// function.
inline constexpr std::string_view system = "system";
inline constexpr std::string_view tour = "tour";
inline constexpr std::string_view league = "league";
inline constexpr std::string_view manor = "manor";
// The only text here that differs from its constant: comparison is case-sensitive, so "coatEvo"
// would not match.
inline constexpr std::string_view coatEvo = "coatevo";
inline constexpr std::string_view wizard = "wizard";
inline constexpr std::string_view version = "version";

}  // namespace section
