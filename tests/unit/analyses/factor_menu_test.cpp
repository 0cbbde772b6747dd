// FACTOR's Design Menu keys and the entry of a model of the user's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyses/factor/design_menu.h"
#include "ui/kit/key_codes.h"

namespace {

using namespace analyses::factor;
namespace key = ui::key;

struct KeyCase {
    int from;
    int key;
    int to;
    bool beep;
};

TEST(FactorDesignMenu, MovingKeys)
{
    const std::vector<KeyCase> cases{
        {20, key::left, 2, false},       {35, key::backspace, 17, false}, {5, key::left, 5, false},
        {17, key::right, 35, false},     {18, key::right, 19, false},     {30, key::right, 30, false},
        {1, key::up, 35, false},         {35, key::down, 1, false},       {35, key::space, 1, false},
        {12, key::home, 1, false},       {12, key::end, 35, false},       {12, key::page_up, 1, false},
        {25, key::page_up, 19, false},   {12, key::page_down, 18, false}, {25, key::page_down, 35, false},
        {12, key::of_char('x'), 12, true}, {12, key::tab, 12, true},
    };
    for (const KeyCase& c : cases) {
        const DesignMenuStep s = design_menu_key({.design = c.from, .typed = 0}, c.key);
        EXPECT_EQ(s.state.design, c.to) << c.from << " " << c.key;
        EXPECT_EQ(s.beep, c.beep) << c.from << " " << c.key;
        EXPECT_EQ(s.outcome, DesignMenuOutcome::stay);
    }
    EXPECT_EQ(design_menu_key({.design = 7, .typed = 0}, key::enter).outcome, DesignMenuOutcome::accept);
    EXPECT_EQ(design_menu_key({.design = 7, .typed = 0}, key::esc).outcome, DesignMenuOutcome::leave);
}

// Digits typed one after another; returns the designs highlighted and the beeps.
std::vector<std::pair<int, bool>> type(int from, const std::string& digits)
{
    DesignMenuState st{.design = from, .typed = 0};
    std::vector<std::pair<int, bool>> seen;
    for (char c : digits) {
        const DesignMenuStep s = design_menu_key(st, c == 'D' ? key::down : key::of_char(static_cast<unsigned char>(c)));
        st = s.state;
        seen.emplace_back(st.design, s.beep);
    }
    return seen;
}

TEST(FactorDesignMenu, TypedNumbers)
{
    using V = std::vector<std::pair<int, bool>>;
    EXPECT_EQ(type(1, "40"), (V{{4, false}, {35, true}}));
    EXPECT_EQ(type(1, "12"), (V{{1, false}, {12, false}}));
    // The number starts afresh after a beep and after any other key.
    EXPECT_EQ(type(1, "403"), (V{{4, false}, {35, true}, {3, false}}));
    EXPECT_EQ(type(1, "1D2"), (V{{1, false}, {2, false}, {2, false}}));
    // There is no design 0: the highlight stays where it was.
    EXPECT_EQ(type(9, "0"), (V{{9, false}}));
    EXPECT_EQ(type(9, "05"), (V{{9, false}, {5, false}}));
}

struct EntryStep {
    const char* text;
    EntryResult::Kind kind;
    const char* message = "";
};

CustomEntry run_entry(int nf, const std::vector<EntryStep>& steps)
{
    CustomEntry e;
    e.nf = nf;
    for (const EntryStep& s : steps) {
        const EntryResult r = enter_k_text(e, s.text);
        EXPECT_EQ(r.kind, s.kind) << s.text;
        EXPECT_EQ(r.message, s.message) << s.text;
    }
    return e;
}

using Kind = EntryResult::Kind;

TEST(FactorCustomEntry, ThreeFactorsEndWithTheFinalErrorTerm)
{
    CustomEntry e = run_entry(3, {{"1", Kind::accepted},
                                  {"2", Kind::accepted},
                                  {"-3", Kind::accepted},
                                  {"4", Kind::accepted},
                                  {"6", Kind::accepted},
                                  {"0", Kind::end}});
    const ExperimentModel m = custom_model(e);
    ASSERT_EQ(m.sources.size(), 6u);
    EXPECT_EQ(m.design, 35);
    EXPECT_EQ(m.factor_names[2], "Factor C");
    EXPECT_EQ(m.sources[2].name, "Error");
    EXPECT_EQ(m.sources[2].df_text, "(a-1)(b-1)");
    EXPECT_EQ(m.sources[5].signed_k(), -7);
    EXPECT_EQ(m.sources[5].name, "Error");
    EXPECT_EQ(m.sources[5].df_text, "b(a-1)(c-1)");
}

TEST(FactorCustomEntry, AllFactorsTypedAsAnEffectIsTheResidual)
{
    CustomEntry e = run_entry(2, {{"1", Kind::accepted}, {"2", Kind::accepted}, {"3", Kind::accepted}, {"0", Kind::end}});
    const ExperimentModel m = custom_model(e);
    ASSERT_EQ(m.sources.size(), 3u);
    EXPECT_EQ(m.sources[2].signed_k(), -3);
    EXPECT_EQ(m.sources[2].df_text, "(a-1)(b-1)");
}

TEST(FactorCustomEntry, AnEmptyListIsTheFinalErrorTermAlone)
{
    // The E3 text looks at a second source that this model does not have.
    CustomEntry e = run_entry(2, {{"0", Kind::end}});
    const ExperimentModel m = custom_model(e);
    ASSERT_EQ(m.sources.size(), 1u);
    EXPECT_EQ(m.sources[0].signed_k(), -3);
    EXPECT_EQ(m.sources[0].df_text, "ab-1");
}

TEST(FactorCustomEntry, Refusals)
{
    const char* ascending = "ERROR: You must enter K values in ascending (absolute value) order.";
    run_entry(3, {{"1", Kind::accepted},
                  {"x", Kind::refused, "ERROR: Please enter only numbers and commas!"},
                  {"9", Kind::refused, "ERROR: K values must be within the range -7 \xF3 K \xF3 7."},
                  {"1", Kind::refused, ascending},
                  {"0,3", Kind::refused, "ERROR: You are only allowed to enter positive ranges."},
                  {"3,3", Kind::refused, "ERROR: The last value must be greater than the first!"},
                  {"2,8", Kind::refused, "ERROR: K values must be within the range -7 \xF3 K \xF3 7."},
                  {"   ", Kind::blank}});
    // A range 3..6 after a place holding 4 is out of order; so is one that
    // would run into the place after it.
    CustomEntry e = run_entry(3, {{"1", Kind::accepted}, {"4", Kind::accepted}});
    EXPECT_EQ(e.current, 2);
    EXPECT_EQ(enter_k_text(e, "3,6").message, ascending);
    EXPECT_EQ(enter_k_text(e, "0").kind, Kind::end);
    e.current = 0;
    EXPECT_EQ(enter_k_text(e, "0").message, "ERROR: You must use <\x19> to go to the bottom before entering 0.");
    // A range overwrites the places it covers, up to a place above its last value.
    e.places = {1, 2, 3};
    EXPECT_EQ(enter_k_text(e, "2,3").message, ascending);
    EXPECT_EQ(enter_k_text(e, "1,2").kind, Kind::accepted);
    EXPECT_EQ(e.current, 2);
    EXPECT_EQ(enter_k_text(e, "-3").kind, Kind::accepted);
    EXPECT_EQ(enter_k_text(e, "4,6").kind, Kind::accepted);
    EXPECT_EQ(e.places, (std::vector<int>{1, 2, -3, 4, 5, 6}));
    EXPECT_EQ(e.current, 6);
}

TEST(FactorCustomEntry, ListStopsAtNinetyPlacesWithRoomForTheResidual)
{
    CustomEntry e;
    e.nf = 7;
    EXPECT_EQ(enter_k_text(e, "1,126").kind, Kind::accepted);
    // Places 0..88 take 1..89; place 89 is kept for K = 127.
    ASSERT_EQ(e.places.size(), 89u);
    EXPECT_EQ(e.places.back(), 89);
    EXPECT_EQ(e.current, 89);
    EXPECT_EQ(enter_k_text(e, "100").message, "ERROR: The last place is kept for the final error term.");
    EXPECT_EQ(enter_k_text(e, "0").kind, Kind::end);
    ExperimentModel m = custom_model(e);
    EXPECT_EQ(m.sources.size(), 90u);
    EXPECT_EQ(m.sources.back().signed_k(), -127);
    // A full list ends on its last place.
    EXPECT_EQ(enter_k_text(e, "-127").kind, Kind::accepted);
    EXPECT_EQ(e.places.size(), 90u);
    EXPECT_EQ(e.current, 89);
    EXPECT_EQ(enter_k_text(e, "0").kind, Kind::end);
    EXPECT_EQ(custom_model(e).sources.size(), 90u);
}

} // namespace
