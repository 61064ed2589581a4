// SPDX-License-Identifier: MIT
#pragma once

// The game's two editions and the few facts that tell them apart. Every
// function of the core that depends on the edition takes this type, so no
// caller can ask for a password of an edition that does not exist.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace svmodel {

enum class Edition : std::uint8_t { Skelvane, Morrowick };

inline constexpr std::array<Edition, 2> Editions{Edition::Skelvane, Edition::Morrowick};

// The names people read, in Editions order.
inline constexpr std::array<std::string_view, 2> EditionNames{"Skelvane", "Morrowick"};

constexpr std::string_view editionName(Edition edition)
{
    return EditionNames[std::size_t(edition)];
}

// The key scripts and addresses spell it by: "skelvane", "morrowick".
constexpr std::string_view editionKey(Edition edition)
{
    return edition == Edition::Morrowick ? "morrowick" : "skelvane";
}

constexpr Edition otherEdition(Edition edition)
{
    return edition == Edition::Morrowick ? Edition::Skelvane : Edition::Morrowick;
}

// Whether the edition has the Vs. mode (Skelvane only).
constexpr bool hasVsMode(Edition edition)
{
    return edition == Edition::Skelvane;
}

// The edition an integer of the window's engine module (GameEdition, or an
// item's data) holds: 0 Skelvane, 1 Morrowick. Any other value is no edition
// and gives none, never the one or the other by default.
constexpr std::optional<Edition> editionOf(std::int32_t value)
{
    switch (value) {
    case 0:
        return Edition::Skelvane;
    case 1:
        return Edition::Morrowick;
    default:
        return std::nullopt;
    }
}

// The inverse: the integer that stands for the edition.
constexpr std::int32_t editionNumber(Edition edition)
{
    return edition == Edition::Morrowick ? 1 : 0;
}

static_assert(editionOf(editionNumber(Edition::Skelvane)) == Edition::Skelvane
              && editionOf(editionNumber(Edition::Morrowick)) == Edition::Morrowick && !editionOf(2));

} // namespace svmodel
