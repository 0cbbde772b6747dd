#pragma once
// Experiment models of FACTOR: the layout of a balanced field experiment as
// an ordered list of sources of variation, each a factor set (bit i for
// factor i) that is either an effect or an error term. The catalogue of 34
// designs, and the rule that names every source and writes its
// degrees-of-freedom formula.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace analyses::factor {

inline constexpr int kMinFactors = 2;
inline constexpr int kMaxFactors = 7;
inline constexpr int kMaxSources = 90;
inline constexpr int kCatalogueDesigns = 34;
inline constexpr int kCustomDesign = 35;  // "Other Type of Design"
inline constexpr std::size_t kNameLength = 19;
inline constexpr std::size_t kDfTextLength = 35;

struct Source {
    unsigned k = 0;        // factor set
    bool error = false;    // an error term
    std::string name;      // at most 19 characters
    std::string df_text;   // at most 35 characters

    // As the catalogue writes it: negative for an error term.
    int signed_k() const { return error ? -static_cast<int>(k) : static_cast<int>(k); }
};

struct ExperimentModel {
    int design = 0;  // 1..35
    std::array<std::string, 2> description{};
    int nf = 0;      // 2..7
    std::array<std::string, kMaxFactors> factor_names{};
    std::vector<Source> sources;  // ascending factor sets, the last one all factors

    unsigned all_factors() const { return (1u << nf) - 1u; }
};

struct CatalogueDesign {
    const char* menu_name;
    int nf;
    std::array<const char*, kMaxFactors> factors;
    std::span<const std::int16_t> k_values;  // negative: error term
    std::array<const char*, 2> description;
};

// Designs 1..34 (index design - 1).
std::span<const CatalogueDesign> design_catalogue();
// Menu name and description lines of designs 1..35.
const char* design_menu_name(int design);
std::array<const char*, 2> design_description(int design);

// The model of catalogue design 1..34, named.
ExperimentModel catalogue_model(int design);

// A factor's one-letter abbreviation: the name's last character when that is
// at most 'G', else its first.
char factor_letter(std::string_view factor_name);

// Regenerates the names and df texts of the sources from place first on.
void name_sources(ExperimentModel& model, std::size_t first);

} // namespace analyses::factor
