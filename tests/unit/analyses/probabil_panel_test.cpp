// PROBABIL driven headless through its entry: menu, panels, refusals and the
// way back. The look of each panel and its result are pinned end to end
// (tests/e2e/probabil); here the paths around them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyses/probabil/probabil.h"
#include "ui/kit/headless_session.h"

namespace {

struct Outcome {
    int result = 0;
    bool ran_out = false;
    int beeps = 0;
    std::vector<std::string> snaps;
    std::string screen;
};

Outcome run_probabil(const std::string& keys)
{
    ui::HeadlessSession s(keys);
    Outcome r;
    r.result = s.run([](ui::Kit& kit) { return analyses::probabil::probabil_entry(kit, nullptr); });
    r.ran_out = s.script_ran_out();
    r.beeps = s.beeps();
    r.snaps = s.snapshots();
    r.screen = s.screen();
    return r;
}

bool shows(const std::string& screen, const std::string& text) { return screen.find(text) != std::string::npos; }

TEST(ProbabilPanel, LeavesByEscQuitOrTheLastItemWithAClearScreen)
{
    for (const char* keys : {"{Esc}", "Q", "{End}{Enter}", "{Left}{Enter}"}) {
        Outcome r = run_probabil(keys);
        EXPECT_FALSE(r.ran_out) << keys;
        EXPECT_EQ(r.result, 0) << keys;
        EXPECT_EQ(r.screen.find_first_not_of('\n'), std::string::npos) << keys;
    }
}

TEST(ProbabilPanel, MenuDescribesTheHighlightedItem)
{
    Outcome r = run_probabil("{Snap}{Right}{Right}{Right}{Snap}{Esc}");
    ASSERT_EQ(r.snaps.size(), 2u);
    EXPECT_TRUE(shows(r.snaps[0], "Chi-Square  Fisher's  Normal  1Inverse  Student's  2Inverse  Quit"));
    EXPECT_TRUE(shows(r.snaps[0], "Chi-Square Probability"));
    EXPECT_TRUE(shows(r.snaps[1], "Inverse of Normal Distribution"));
}

TEST(ProbabilPanel, EscInAPanelGoesBackToTheMenuOnTheSameItem)
{
    Outcome r = run_probabil("S5{Esc}{Snap}{Esc}");
    EXPECT_EQ(r.result, 0);
    ASSERT_EQ(r.snaps.size(), 1u);
    EXPECT_FALSE(shows(r.snaps[0], "STUDENT'S T PROBABILITY"));
    EXPECT_TRUE(shows(r.snaps[0], "Student's T Probability"));
}

TEST(ProbabilPanel, DegreesOfFreedomOutsideTheRangeAreNotTaken)
{
    // 301 and 0 are refused by the field itself: a message says the range
    // (one beep), the cursor stays and the next digit replaces the text; 3 df
    // at 7.815 then gives 0.0499000 (R: pchisq(7.815, 3, lower.tail = FALSE)
    // = 0.0499939, cut to four decimals).
    Outcome r = run_probabil("C301{Enter}{Snap}{Enter}0{Enter}{Enter}3{Enter}7.815{Enter}{Snap}{Esc}");
    EXPECT_EQ(r.beeps, 2);
    ASSERT_EQ(r.snaps.size(), 2u);
    EXPECT_TRUE(shows(r.snaps[0], " Enter a whole number from 1 to 300. ")) << r.snaps[0];
    EXPECT_TRUE(shows(r.snaps[1], " Enter the number of degrees of freedom (1 - 300) : 3 "));
    EXPECT_TRUE(shows(r.snaps[1], " Probability :  0.0499000"));
}

TEST(ProbabilPanel, ChiSquareValuesWithoutAProbabilityAreRefused)
{
    struct Case {
        const char* value;
        const char* message;
    } const cases[] = {
        {"-0.001", "ERROR : Chi-Square value must not be negative"},
        {"-1e999", "ERROR : Chi-Square value must not be negative"},
        {"1e999", "ERROR : Chi-Square value is too large"},
    };
    for (const Case& c : cases) {
        // Refused, then filled again: 2 df at 0 has all its mass above.
        Outcome r = run_probabil(std::string("C2{Enter}") + c.value + "{Enter}{Snap}{Enter}{Enter}0{Enter}{Snap}{Esc}");
        ASSERT_EQ(r.snaps.size(), 2u) << c.value;
        EXPECT_TRUE(shows(r.snaps[0], "Press <ENTER> to continue")) << c.value;
        EXPECT_TRUE(shows(r.snaps[0], std::string(" ") + c.message + " ")) << c.value;
        EXPECT_FALSE(shows(r.snaps[0], "000000")) << c.value;  // no result written
        EXPECT_TRUE(shows(r.snaps[1], " Probability :  1.0000000")) << c.value;
    }
}

TEST(ProbabilPanel, NegativeFIsRefused)
{
    // FISDIS has no probability for it (its sentinel is -1): refused, then
    // filled again.
    Outcome r = run_probabil("F3{Enter}10{Enter}-1{Enter}{Snap}{Enter}{Enter}{Enter}0{Enter}{Snap}{Esc}");
    ASSERT_EQ(r.snaps.size(), 2u);
    EXPECT_TRUE(shows(r.snaps[0], " ERROR : F value must not be negative "));
    EXPECT_FALSE(shows(r.snaps[0], "-1.0000000"));
    EXPECT_TRUE(shows(r.snaps[1], " Probability :  1.0000000"));
}

TEST(ProbabilPanel, InverseTBeyondTheDoubleRangeIsRefused)
{
    // cot(1e-320 * pi/2) is about 6e319: no double holds it. Refused, then
    // filled again: 1e-300 gives 6.3661977e299 (cos / sin in R).
    Outcome r = run_probabil("21e-320{Enter}1{Enter}{Snap}{Enter}{BS}{BS}{BS}{BS}{BS}{BS}1e-300{Enter}{Enter}{Snap}{Esc}");
    ASSERT_EQ(r.snaps.size(), 2u);
    EXPECT_TRUE(shows(r.snaps[0], " ERROR : T value too large for this probability "));
    EXPECT_FALSE(shows(r.snaps[0], "inf"));
    EXPECT_TRUE(shows(r.snaps[1], " Student's T value : 6.3661977e+299 ")) << r.snaps[1];
}

TEST(ProbabilPanel, ResultsAtTheEdges)
{
    struct Case {
        const char* keys;
        const char* shown;
    } const cases[] = {
        {"F3{Enter}10{Enter}0{Enter}", " Probability :  1.0000000"},      // F = 0: all of F is above
        {"S7{Enter}0{Enter}", " Probability :  1.0000000"},               // t = 0
        {"S7{Enter}1e999{Enter}", " Probability :  0.0000000"},
        {"N1e999{Enter}", " Probability :  0.0000000"},
        // R: qnorm(1e-10) = -6.3613409 (the continued-fraction branch).
        {"11e-10{Enter}", " Standardized Z value : -6.3613409"},
        // Hill's approximation for 1 df is exact: qt(0.975, 1) = 12.7062047.
        {"20.05{Enter}1{Enter}", " Student's T value : 12.7062047"},
        // 1 df: cot(P * 1.5707963268), computed in R as cos / sin. At 1e-12
        // the widest fixed form the field holds; at 1e-30 an exponent, not
        // the first twenty digits of the number.
        {"21e-12{Enter}1{Enter}", " Student's T value : 636619772365.5130615 "},
        {"21e-30{Enter}1{Enter}", " Student's T value : 6.3661977e+29 "},
    };
    for (const Case& c : cases) {
        Outcome r = run_probabil(std::string(c.keys) + "{Snap}{Esc}");
        ASSERT_EQ(r.snaps.size(), 1u) << c.keys;
        EXPECT_TRUE(shows(r.snaps[0], c.shown)) << c.keys << "\n" << r.snaps[0];
        EXPECT_EQ(r.result, 0) << c.keys;
    }
}

TEST(ProbabilPanel, TextThatIsNoNumberIsRefusedInItsField)
{
    // Refused with a message, nothing computed and the cursor in the field:
    // what is typed next replaces the text and is read (Z = 1.96: R's
    // pnorm(-1.96) = 0.0249979; the program's polynomial agrees to 1e-6).
    for (const char* typed : {"abc", "nan", "inf", "3,841", "1.5x", "  "}) {
        Outcome r = run_probabil(std::string("N") + typed + "{Enter}{Snap}{Enter}{C-L}1.96{Enter}{Snap}{Esc}");
        ASSERT_EQ(r.snaps.size(), 2u) << typed;
        EXPECT_TRUE(shows(r.snaps[0], " ERROR : Not a number.")) << typed << "\n" << r.snaps[0];
        EXPECT_FALSE(shows(r.snaps[0], "Probability :  0")) << typed;  // no result
        EXPECT_TRUE(shows(r.snaps[1], " Probability :  0.02499")) << typed << "\n" << r.snaps[1];
        EXPECT_EQ(r.beeps, 1) << typed;
    }
}

TEST(ProbabilPanel, AnOpenedPanelStartsEmpty)
{
    Outcome r = run_probabil("N1.5{Enter}N{Snap}{Esc}{Esc}");
    ASSERT_EQ(r.snaps.size(), 1u);
    EXPECT_TRUE(shows(r.snaps[0], "NORMAL PROBABILITY"));
    EXPECT_FALSE(shows(r.snaps[0], "1.5"));
    EXPECT_FALSE(shows(r.snaps[0], "000000"));
}

} // namespace
