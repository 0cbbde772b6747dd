#include <algorithm>

#include "analyses/factor/experiment_model.h"

namespace analyses::factor {

namespace {

constexpr std::int16_t kK1[] = {2, 4, 6, -7};
constexpr std::int16_t kK2[] = {2, -3, 4, 6, -7};
constexpr std::int16_t kK3[] = {2, 4, 6, 8, 10, 12, 14, -15};
constexpr std::int16_t kK4[] = {2, -3, 4, 6, 8, 10, 12, 14, -15};
constexpr std::int16_t kK5[] = {2, 4, 6, -7, 8, 10, 12, 14, -15};
constexpr std::int16_t kK6[] = {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, -31};
constexpr std::int16_t kK7[] = {1, 2, -3};
constexpr std::int16_t kK8[] = {1, 2, 4, 6, -7};
constexpr std::int16_t kK9[] = {1, 2, -3, 4, 6, -7};
constexpr std::int16_t kK10[] = {1, 2, 4, 6, 8, 10, 12, 14, -15};
constexpr std::int16_t kK11[] = {1, 2, -3, 4, 6, 8, 10, 12, 14, -15};
constexpr std::int16_t kK12[] = {1, 2, 4, 6, -7, 8, 10, 12, 14, -15};
constexpr std::int16_t kK13[] = {1, 2, -3, 4, 6, -7, 8, 10, 12, 14, -15};
constexpr std::int16_t kK14[] = {1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, -31};
constexpr std::int16_t kK15[] = {1, -3, 4, 5, -7};
constexpr std::int16_t kK16[] = {1, 3, 7, 8, 9, 11, -15};
constexpr std::int16_t kK17[] = {1, 2, 3, 7, 8, 9, 10, 11, -15};
constexpr std::int16_t kK18[] = {1, 3, 4, 5, 7, 8, 9, 12, 13, -15};
constexpr std::int16_t kK19[] = {1, 3, 4, 5, 8, 9, 12, 13, -15};
constexpr std::int16_t kK20[] = {1, 3, 4, 5, -7, 8, 9, 12, 13, -15};
constexpr std::int16_t kK21[] = {1, 3, 7, 8, 9, 11, 16, 17, 19, 24, 25, 27, -31};
constexpr std::int16_t kK22[] = {1, 2, 3, 7, 8, 9, 10, 11, 16, 17, 18, 19, 24, 25, 26, 27, -31};
constexpr std::int16_t kK23[] = {1, 3, 4, 5, 7, 8, 9, 12, 13, 16, 17, 20, 21, 24, 25, 28, 29, -31};
constexpr std::int16_t kK24[] = {1, 3, 7, 8, 9, 11, -15, 16, 17, 19, 24, 25, 27, -31};
constexpr std::int16_t kK25[] = {1, 2, 3, 7, 8, 9, 10, 11, -15, 16, 17, 18, 19, 24, 25, 26, 27, -31};
constexpr std::int16_t kK26[] = {1, 3, 4, 5, 7, 8, 9, 12, 13, -15, 16, 17, 20, 21, 24, 25, 28, 29, -31};
constexpr std::int16_t kK27[] = {1, 3, 7, 8, 9, 11, 16, 17, 19, 24, 25, 27, 32, 33, 35, 40, 41, 43, 48, 49, 51, 56, 57, 59, -63};
constexpr std::int16_t kK28[] = {1, 2, 3, 7, 8, 9, 10, 11, 16, 17, 18, 19, 24, 25, 26, 27, 32, 33, 34, 35, 40, 41, 42, 43, 48, 49, 50, 51, 56, 57, 58, 59, -63};
constexpr std::int16_t kK29[] = {1, 3, 7, 8, 9, 11, 16, 17, 19, 24, 25, 27, 32, 33, 35, 40, 41, 43, 48, 49, 51, 56, 57, 59, 64, 65, 67, 72, 73, 75, 80, 81, 83, 88, 89, 91, 96, 97, 99, 104, 105, 107, 112, 113, 115, 120, 121, 123, -127};
constexpr std::int16_t kK30[] = {1, 2, 3, 7, 8, 9, 10, 11, 16, 17, 18, 19, 24, 25, 26, 27, 32, 33, 34, 35, 40, 41, 42, 43, 48, 49, 50, 51, 56, 57, 58, 59, 64, 65, 66, 67, 72, 73, 74, 75, 80, 81, 82, 83, 88, 89, 90, 91, 96, 97, 98, 99, 104, 105, 106, 107, 112, 113, 114, 115, 120, 121, 122, 123, -127};
constexpr std::int16_t kK31[] = {1, 2, -3, 4, -5, 6, -7};
constexpr std::int16_t kK32[] = {1, 2, -3, 4, -5, 6, -7, 8, 10, 12, 14, -15};
constexpr std::int16_t kK33[] = {1, 2, -3, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, -31};
constexpr std::int16_t kK34[] = {1, 2, -3, 4, 6, -7, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, -31};

constexpr std::array<CatalogueDesign, kCatalogueDesigns> kCatalogue{{
    {"CRD 2 Factor (a)", 3, {"Replication", "Factor A", "Factor B"}, kK1,
     {"Two Factor Completely Randomized Design", ""}},
    {"CRD 2 Factor (b)", 3, {"Replication", "Factor A", "Factor B"}, kK2,
     {"Completely Randomized Design for Factor A, Factor B", "is a Split Plot"}},
    {"CRD 3 Factor (a)", 4, {"Replication", "Factor A", "Factor B", "Factor C"}, kK3,
     {"Three Factor Completely Randomized Design", ""}},
    {"CRD 3 Factor (b)", 4, {"Replication", "Factor A", "Factor B", "Factor C"}, kK4,
     {"Completely Randomized Design for Factor A, Factors B and", "C are Split Plots on A"}},
    {"CRD 3 Factor (c)", 4, {"Replication", "Factor A", "Factor B", "Factor C"}, kK5,
     {"Completely Randomized Design for Factors A and B, Factor", "C is a Split Plot on A and B"}},
    {"CRD 4 Factor", 5, {"Replication", "Factor A", "Factor B", "Factor C", "Factor D"}, kK6,
     {"Four Factor Completely Randomized Design", ""}},
    {"RCBD 1 Factor", 2, {"Replication", "Factor A"}, kK7,
     {"One Factor Randomized Complete Block Design", ""}},
    {"RCBD 2 Factor (a)", 3, {"Replication", "Factor A", "Factor B"}, kK8,
     {"Two Factor Randomized Complete Block Design", ""}},
    {"RCBD 2 Factor (b)", 3, {"Replication", "Factor A", "Factor B"}, kK9,
     {"Randomized Complete Block Design for Factor A, with", "Factor B a Split Plot on A"}},
    {"RCBD 3 Factor (a)", 4, {"Replication", "Factor A", "Factor B", "Factor C"}, kK10,
     {"Three Factor Randomized Complete Block Design", ""}},
    {"RCBD 3 Factor (b)", 4, {"Replication", "Factor A", "Factor B", "Factor C"}, kK11,
     {"Randomized Complete Block Design for Factor A, with", "Factors B and C as Split Plots on A"}},
    {"RCBD 3 Factor (c)", 4, {"Replication", "Factor A", "Factor B", "Factor C"}, kK12,
     {"Randomized Complete Block Design for Factors A and B", "with Factor C as a Split Plot on A and B"}},
    {"RCBD 3 Factor (d)", 4, {"Replication", "Factor A", "Factor B", "Factor C"}, kK13,
     {"Randomized Complete Block Design for Factor A, with Factor B as", "a Split Plot on A and Factor C as a Split Plot on B"}},
    {"RCBD 4 Factor", 5, {"Replication", "Factor A", "Factor B", "Factor C", "Factor D"}, kK14,
     {"Four Factor Randomized Complete Block Design", ""}},
    {"RCBD 1 Factor Combined (a)", 3, {"Location", "Replication", "Factor A"}, kK15,
     {"One Factor Randomized Complete Block Design Combined over", "Locations (or Combined over Years)"}},
    {"RCBD 1 Factor Combined (b)", 4, {"Year", "Location", "Replication", "Factor A"}, kK16,
     {"One Factor Randomized Complete Block Design Combined over", "Locations and Years, with new Locations each Year"}},
    {"RCBD 1 Factor Combined (c)", 4, {"Year", "Location", "Replication", "Factor A"}, kK17,
     {"Randomized Complete Block Design Combined over Locations and", "Years, with the same Locations each Year but Randomized"}},
    {"RCBD 1 Factor Combined (d)", 4, {"Location", "Replication", "Year", "Factor A"}, kK18,
     {"Randomized Complete Block Design Combined over Locations and Years,", "same Locations and Randomization each Year (Perennial Crops)"}},
    {"RCBD 2 Factor Combined (a)", 4, {"Location", "Replication", "Factor A", "Factor B"}, kK19,
     {"Two Factor Randomized Complete Block Design Combined over", "Locations (or Combined over Years)"}},
    {"RCBD 2 Factor Combined (b)", 4, {"Location", "Replication", "Factor A", "Factor B"}, kK20,
     {"Two Factor Randomized Complete Block Design with Split Plot", "Combined over Locations"}},
    {"RCBD 2 Factor Combined (c)", 5, {"Year", "Location", "Replication", "Factor A", "Factor B"}, kK21,
     {"Two Factor Randomized Complete Block Design Combined over Locations", "and Years, New Location each Year"}},
    {"RCBD 2 Factor Combined (d)", 5, {"Year", "Location", "Replication", "Factor A", "Factor B"}, kK22,
     {"Two Factor Randomized Complete Block Design Combined over Locations", "and Years, same Location but Randomized each Year."}},
    {"RCBD 2 Factor Combined (e)", 5, {"Location", "Replication", "Year", "Factor A", "Factor B"}, kK23,
     {"Two Factor Randomized Complete Block Design Combined over Locations", "and Years, same Location and Randomization each Year."}},
    {"RCBD 2 Factor Combined (f)", 5, {"Year", "Location", "Replication", "Factor A", "Factor B"}, kK24,
     {"Two Factor Randomized Complete Block Design with Split, Combined", "over Locations and Years, New Location each Year"}},
    {"RCBD 2 Factor Combined (g)", 5, {"Year", "Location", "Replication", "Factor A", "Factor B"}, kK25,
     {"Two Factor Randomized Complete Block Design with Split, Combined", "over Locations and Years, same Location but Randomized each Year"}},
    {"RCBD 2 Factor Combined (h)", 5, {"Location", "Replication", "Year", "Factor A", "Factor B"}, kK26,
     {"Two Factor Randomized Complete Block Design with Split, Combined over", "Locations and Years, same Location and Randomization each Year"}},
    {"RCBD 3 Factor Combined (a)", 6, {"Year", "Location", "Replication", "Factor A", "Factor B", "Factor C"}, kK27,
     {"Three Factor Randomized Complete Block Design, Combined over", "Locations and Years, new Location each Year"}},
    {"RCBD 3 Factor Combined (b)", 6, {"Year", "Location", "Replication", "Factor A", "Factor B", "Factor C"}, kK28,
     {"Three Factor Randomized Complete Block Design, Combined over Locations ", "and Years, same Location but Randomized each Year"}},
    {"RCBD 4 Factor Combined (a)", 7, {"Year", "Location", "Replication", "Factor A", "Factor B", "Factor C", "Factor D"}, kK29,
     {"Four Factor Randomized Complete Block Design, Combined over", "Locations and Years, new Location each Year"}},
    {"RCBD 4 Factor Combined (b)", 7, {"Year", "Location", "Replication", "Factor A", "Factor B", "Factor C", "Factor D"}, kK30,
     {"Four Factor Randomized Complete Block Design, Combined over Locations ", "and Years, same Location but Randomized each Year"}},
    {"RCBD 2 Factor Strip Plots", 3, {"Replication", "Horizontal Factor A", "Vertical Factor B"}, kK31,
     {"Two Factor Randomized Complete Block Design using Strip Plots", ""}},
    {"RCBD 3 Factor Strip Plots", 4, {"Replication", "Horizontal Factor A", "Vertical Factor B", "Subplot Factor C"}, kK32,
     {"Three Factor Randomized Complete Block Design with the", "Treatments Arranged in Strips"}},
    {"RCBD 4 Factor Split Plots (a)", 5, {"Replication", "Factor A", "Factor B", "Factor C", "Factor D"}, kK33,
     {"Four Factor Randomized Complete Block Design with Factors B, C, and", "D as Split Plots on Factor A"}},
    {"RCBD 4 Factor Split Plots (b)", 5, {"Replication", "Factor A", "Factor B", "Factor C", "Factor D"}, kK34,
     {"Four Factor Randomized Complete Block Design with Factor B as a Split", "Plot on Factor A and Factors C and D as Split Plots on Factor B"}},
}};

constexpr std::array<const char*, 2> kCustomDescription{
    "If you do not see your design in this menu, choose this option and",
    "consult your manual for information on how to enter your design."};

} // namespace

std::span<const CatalogueDesign> design_catalogue() { return kCatalogue; }

const char* design_menu_name(int design)
{
    if (design >= 1 && design <= kCatalogueDesigns) return kCatalogue[static_cast<std::size_t>(design - 1)].menu_name;
    return "Other Type of Design";
}

std::array<const char*, 2> design_description(int design)
{
    if (design >= 1 && design <= kCatalogueDesigns) return kCatalogue[static_cast<std::size_t>(design - 1)].description;
    return kCustomDescription;
}

ExperimentModel catalogue_model(int design)
{
    const CatalogueDesign& d = kCatalogue[static_cast<std::size_t>(std::clamp(design, 1, kCatalogueDesigns) - 1)];
    ExperimentModel m;
    m.design = design;
    const auto lines = d.description;
    m.description = {lines[0], lines[1]};
    m.nf = d.nf;
    for (int i = 0; i < d.nf; ++i) m.factor_names[static_cast<std::size_t>(i)] = d.factors[static_cast<std::size_t>(i)];
    for (std::int16_t k : d.k_values) {
        Source s;
        s.k = static_cast<unsigned>(k < 0 ? -k : k);
        s.error = k < 0;
        m.sources.push_back(s);
    }
    name_sources(m, 0);
    return m;
}

} // namespace analyses::factor
