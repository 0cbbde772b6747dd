#include "ui/select/sel_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/dialogs/dialogs.h"
#include "ui/kit/headless_session.h"

namespace {

std::unique_ptr<ui::SelList> make_list(const std::vector<std::string>& texts, int row_limit = 16)
{
    auto list = ui::sel_create(ui::msgbox_style(), ui::make_ms_msg(), row_limit, 0);
    for (const auto& t : texts) EXPECT_EQ(ui::sel_add(*list, t), 0);
    return list;
}

TEST(SelList, ItemsKeepByteOrderAndTheirPositions)
{
    auto list = make_list({"pear  ", "apple", "Zebra", "apple", std::string(300, 'x')});
    ASSERT_EQ(list->items.size(), 5u);
    EXPECT_EQ(list->items[0].text, " Zebra");
    EXPECT_EQ(list->items[1].text, " apple");
    EXPECT_EQ(list->items[1].position, 2);
    EXPECT_EQ(list->items[2].position, 4);  // equal texts stay in the order added
    EXPECT_EQ(list->items[3].text, " pear");
    EXPECT_EQ(list->items[4].text.size(), 255u);  // a blank and 254 characters
    EXPECT_EQ(list->text_width, 77);
}

TEST(SelList, ShowPlacesTheBox)
{
    ui::HeadlessSession s("");
    auto list = make_list({"abc", "de"});
    s.run([&](ui::Kit& kit) {
        ui::sel_show(kit, *list, "T", 0, 0);
        return 0;
    });
    // Width: the longest item (" abc") + 1; the title string minus 8 is no wider.
    EXPECT_EQ(list->box.width, 5);
    EXPECT_EQ(list->box.height, 2);
    EXPECT_EQ(list->box.column, 37);
    EXPECT_EQ(list->box.row, 11);
    EXPECT_EQ(*list->box.title(), "~4~~A~ T ~3~~");
    EXPECT_EQ(s.row(11), std::string(36, ' ') + "\u2551\u25baabc \u2551");  // border, marker
    s.run([&](ui::Kit& kit) {
        ui::sel_close(kit, *list);
        return 0;
    });
    EXPECT_EQ(s.screen(), std::string(25, '\n'));

    // The row limit and a long title.
    auto many = make_list({"1", "2", "3", "4", "5"}, 3);
    s.run([&](ui::Kit& kit) {
        ui::sel_show(kit, *many, "A rather long title", 4, 6);
        return 0;
    });
    EXPECT_EQ(many->rows, 3);
    EXPECT_EQ(many->box.width, 23);
    EXPECT_EQ(many->box.column, 6);
    EXPECT_EQ(many->box.row, 4);
}

TEST(SelList, SelectedRowsUseTheSelectedColour)
{
    ui::HeadlessSession s("{Space}{Down}i{Esc}");
    auto list = make_list({"one", "two", "three"});
    std::vector<std::uint8_t> attrs;
    const ui::SelItem* info_item = nullptr;
    auto info = [&](ui::Kit& kit, const ui::SelItem& item) {
        info_item = &item;
        for (int r = 0; r < 3; ++r) attrs.push_back(kit.screen().at(list->box.column + 1, list->box.row + r).attr);
    };
    const ui::SelItem* result = reinterpret_cast<const ui::SelItem*>(1);
    s.run([&](ui::Kit& kit) {
        kit.set_palette(std::vector<std::uint8_t>{0x07, 0x70, 0x07, 0x70, 0x07, 0x1F});
        ui::sel_show(kit, *list, "Colours", 0, 0);
        result = ui::sel_run(kit, *list, 1, 3, info);
        return 0;
    });
    EXPECT_EQ(result, nullptr);  // Esc
    ASSERT_NE(info_item, nullptr);
    EXPECT_EQ(info_item->text, " three");  // byte order: one, three, two
    EXPECT_EQ(attrs, (std::vector<std::uint8_t>{0x70, 0x07, 0x07}));
    EXPECT_TRUE(list->items[0].selected);
    EXPECT_EQ(list->selected_count, 1);
}

TEST(SelList, OneChoiceModeShowsTheCurrentRowSelected)
{
    ui::HeadlessSession s("{Down}{Space}I{Enter}");
    auto list = make_list({"a", "b", "c"});
    std::vector<std::uint8_t> attrs;
    auto info = [&](ui::Kit& kit, const ui::SelItem&) {
        for (int r = 0; r < 3; ++r) attrs.push_back(kit.screen().at(list->box.column + 1, list->box.row + r).attr);
    };
    const ui::SelItem* result = nullptr;
    s.run([&](ui::Kit& kit) {
        ui::sel_show(kit, *list, "Pick", 0, 0);
        result = ui::sel_run(kit, *list, 0, 0, info);
        return 0;
    });
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->text, " b");
    EXPECT_EQ(attrs, (std::vector<std::uint8_t>{0x07, 0x70, 0x07}));
    EXPECT_EQ(list->selected_count, 0);  // nothing can be highlighted
    EXPECT_EQ(s.beeps(), 0);             // SPACEBAR with max 0 does nothing, silently
}

TEST(SelList, KeysOutsideTheTable)
{
    // x beeps; A does nothing when max is below the number of items; Tab is
    // ignored; Enter with fewer than min shows the plural message.
    ui::HeadlessSession s("xA{Tab}{Space}{Enter}{Snap}{Enter}{Down}{Space}{Enter}");
    auto list = make_list({"a", "b", "c"});
    const ui::SelItem* result = nullptr;
    s.run([&](ui::Kit& kit) {
        ui::sel_show(kit, *list, "Two", 0, 0);
        result = ui::sel_run(kit, *list, 2, 2, nullptr);
        return 0;
    });
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->text, " b");
    EXPECT_EQ(list->selected_count, 2);
    ASSERT_EQ(s.snapshots().size(), 1u);
    EXPECT_NE(s.snapshots()[0].find("Please select at least 2 items (or use ESC to CANCEL)"), std::string::npos);
    EXPECT_EQ(s.beeps(), 2);  // x, and the error box
}

TEST(SelList, DestroyingAnOpenListClosesItsBox)
{
    ui::HeadlessSession s("");
    s.run([&](ui::Kit& kit) {
        auto list = make_list({"a"});
        ui::sel_show(kit, *list, "Gone", 0, 0);
        EXPECT_EQ(kit.windows().size(), 1u);
        ui::sel_free(list);
        EXPECT_EQ(list, nullptr);
        EXPECT_TRUE(kit.windows().empty());
        return 0;
    });
    EXPECT_EQ(s.screen(), std::string(25, '\n'));
}

} // namespace
