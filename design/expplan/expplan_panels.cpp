#include "design/expplan/expplan_panels.h"

#include <string>

#include "services/panels.h"
#include "ui/format/fmt.h"

namespace design::expplan {

namespace {

ui::Field frame(const char* name, int column, int row, int width, int height, const std::string& text)
{
    return ui::make_field({.name = name, .column = column, .row = row, .width = width, .height = height, .level = 3,
                           .flags = ui::field_role::panel, .colour = 0, .title = "~4~~A~ EXPPLAN ~3~~",
                           .text = text.c_str()});
}

ui::Field number(const char* name, int column, int row, int width, const char* range, const char* start,
                 const char* prompt)
{
    return ui::make_field({.name = name, .column = column, .row = row, .width = width, .height = 1, .level = 4,
                           .flags = ui::field_role::number_input, .colour = 1, .prompt = prompt, .range = range,
                           .text = start, .extension = true});
}

} // namespace

ui::Field make_hed_epbd()
{
    return services::make_title_panel(
        {.name = "HED_EPBD",
         .spaced_name = "E X P P L A N",
         .purpose = {"    Create randomized complete block designs with 1 - 5 factors, as a     ",
                     "    factorial or as a split plot with up to 4 splits, one case per plot.  "}});
}

ui::Field make_ep_input()
{
    return frame("EP_INPUT", 15, 6, 50, 7,
                 "\n  Number of Replications  :"
                 "\n  Number of Factors       :"
                 "\n  Number of Splits        :"
                 "\n  Randomize Rep 1         :"
                 "\n  Randomization Seed      :");
}

ui::Field make_ep_reps()
{
    return number("EP_REPS", 43, 7, 4, "~~1~32767~", "1", "Number of replications (blocks) of the design");
}

ui::Field make_ep_facs()
{
    return number("EP_FACS", 43, 8, 4, "~~1~5~", "1", "Number of factors (1 - 5)");
}

ui::Field make_ep_split()
{
    return number("EP_SPLIT", 43, 9, 4, "~~0~4~", "0", "Number of splits (0 - 4), less than the number of factors");
}

ui::Field make_ep_rnd1()
{
    return ui::make_field({.name = "EP_RND1", .column = 43, .row = 10, .width = 4, .height = 1, .level = 4,
                           .flags = ui::field_role::answer, .colour = 1, .input_type = ui::input_type::yes_no,
                           .prompt = "Y: replication 1 is randomized too; N: it is in standard order",
                           .text = "Y/N "});
}

ui::Field make_ep_srand()
{
    return ui::make_field({.name = "EP_SRAND", .column = 43, .row = 11, .width = 7, .height = 1, .level = 4,
                           .flags = ui::field_role::text_input, .colour = 1,
                           .prompt = "Seed of the randomization (0 - 32767): the same seed gives the same design",
                           .text = "1"});
}

ui::Field make_ep_fact()
{
    return frame("EP_FACT", 1, 8, 78, 5,
                 "\n Name :"
                 "\n Lowest level     :"
                 "\n Number of levels :");
}

ui::Field make_ep_name(bool typed)
{
    return ui::make_field({.name = "EP_NAME", .column = 9, .row = 9, .width = 65, .height = 1, .level = 4,
                           .flags = typed ? ui::field_role::text_input : ui::field_role::text, .colour = 1,
                           .prompt = "Name of the factor (the description of its variable)"});
}

ui::Field make_ep_lolvl()
{
    return number("EP_LOLVL", 21, 10, 6, "~~-9999~9999~", "", "Lowest level of the factor; its levels are consecutive");
}

ui::Field make_ep_ilvls()
{
    return number("EP_ILVLS", 21, 11, 4, "~~1~9999~", "1", "Number of levels of the factor");
}

ui::Field make_ep_splt(int sizes)
{
    std::string text = "\n Start w/ the largest plots. Give\n the # of treatment combinations.\n";
    for (int k = 1; k <= sizes; ++k) text += ui::fmt("\n Plot Size %d :", k);
    ui::Field f = frame("EP_SPLT", 20, 8, 40, 5 + sizes, text);
    f.set_title("~4~~A~ EXPPLAN Split Plot ~3~~");
    return f;
}

ui::Field make_ep_plsz(int k)
{
    static const char* const names[5] = {"EP_PLSZ1", "EP_PLSZ2", "EP_PLSZ3", "EP_PLSZ4", "EP_PLSZ5"};
    return number(names[k - 1], 35, 12 + k, 4, "~~1~9999~", "",
                  "Number of treatment combinations in a plot of this size");
}

ui::Field make_ep_repp()
{
    return frame("EP_REPP", 20, 10, 40, 4,
                 "\n Replication        :"
                 "\n Lowest plot number :");
}

ui::Field make_ep_repno()
{
    return ui::make_field({.name = "EP_REPNO", .column = 42, .row = 11, .width = 4, .height = 1, .level = 4,
                           .flags = ui::field_role::text, .colour = 4});
}

ui::Field make_ep_loplt()
{
    return number("EP_LOPLT", 42, 12, 4, "~~0~9998~", "1", "Plot number of the first plot of this replication");
}

} // namespace design::expplan
