#include "tests/widgets/UiFixture.h"
#include "ui/widgets/CustomUITable.h"

using engine::Json;
using engine::Vector3;

namespace {
Json Cell(const char* name, float w, float h, bool collider = true) {
    Json components = Json::array({Json{{"type", "Widget"}, {"width", w}, {"height", h}}});
    if (collider) components.push_back(Json{{"type", "BoxCollider"}});
    return Json{{"name", name}, {"transform", {{"position", {7, 7, 0}}}}, {"components", components}};
}
}  // namespace

struct Table : UiFixture {
    CustomUITable* table = nullptr;
    int layouts = 0;

    void Build(const Json& fields) {
        Json component{{"type", "CustomUITable"}};
        component.update(fields);
        BuildUi(Json::array({Json{{"name", "Table"},
                                  {"components", Json::array({component})},
                                  {"children", Json::array({Cell("A", 100, 50), Cell("B", 60, 80), Cell("Loose", 10, 10, false),
                                                            Cell("C", 120, 40)})}}}));
        table = Find("Table")->GetComponent<CustomUITable>();
        table->onReposition = [this] { ++layouts; };
    }
    Vector3 At(const std::string& name) { return Find(("Table/" + name).c_str())->transform().localPosition(); }
};

TEST_F(Table, CellsOfDifferentSizesAlignInColumnsAndRowsOnlyWhenAsked) {
    Build({{"columns", 2}, {"padding", {5, 5}}});
    world.RunFrames(3);
    EXPECT_EQ(At("A"), Vector3(7, 7, 0));  // no layout at start
    EXPECT_FALSE(table->enabled());        // it sleeps after its first late step

    table->SetRepositionNow(true);
    table->SetRepositionNow(true);
    world.RunFrames(2);
    EXPECT_EQ(layouts, 1);
    // Column 0 is as wide as C (120), row 0 as high as B (80); 5 of padding round every cell.
    EXPECT_EQ(At("A"), Vector3(55, -30, 0));
    EXPECT_EQ(At("B"), Vector3(165, -45, 0));
    EXPECT_EQ(At("C"), Vector3(65, -115, 0));
    EXPECT_EQ(At("Loose"), Vector3(7, 7, 0));  // no collider: no cell
}

TEST_F(Table, CellAlignmentAndTablePivotMoveTheCells) {
    Build({{"columns", 2}, {"cellAlignment", "Center"}, {"pivot", "Center"}});
    table->Reposition();
    // Centred in their cells: A (100 wide) in column 0 (120 wide) and row 0 (80 high) sits at
    // (60, -40), B at (150, -40), C at (60, -100). The widgets under the table then span
    // x 0..180 and y -120..12 (the loose child counts), so a centre pivot moves every child,
    // the loose one too, by (-90, +66).
    EXPECT_EQ(At("A"), Vector3(-30, 26, 0));
    EXPECT_EQ(At("B"), Vector3(60, 26, 0));
    EXPECT_EQ(At("C"), Vector3(-30, -34, 0));
    EXPECT_EQ(At("Loose"), Vector3(-83, 73, 0));
    EXPECT_EQ(layouts, 1);
}
