// What images, sprites and texts put in the draw list: filled images,
// grey materials, sorting of the world and canvases, the shipped art files,
// and the recipes and fallback for names without a file.
#include "PresentationFixture.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/ArtPainter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace Engine;

class FillAndArtTest : public PresentationFixture {
protected:
    // Matches the end of the source, so "Bar" finds "Canvas/Bar", and takes the first match in
    // draw order. The pointer leads into the last frame's list, so use it before drawing another.
    // A name that was not drawn gives null.
    const DrawCommand* Find(const std::string& sourceEnd) {
        for (const auto& c : backend->LastFrame().commands) {
            if (c.source.ends_with(sourceEnd)) return &c;
        }
        return nullptr;
    }
};

// In a box of 100 by 50, a quarter filled horizontally is 25 wide. Origin 0 starts it at the left
// edge and origin 1 at 100 - 25 = 75, so it ends at the right. Vertical works alike: half is 25
// high, starting at 0 or at 25. A radial fill keeps the full rectangle, since a wedge cannot be
// told by a smaller one.
TEST_F(FillAndArtTest, FilledImagesShowTheirFillAmount) {
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        Rect visible;
    } cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.25f, {0, 0, 25, 50}},
        {Image::FillMethod::Horizontal, 1, 0.25f, {75, 0, 25, 50}},
        {Image::FillMethod::Vertical, 0, 0.5f, {0, 0, 100, 25}},
        {Image::FillMethod::Vertical, 1, 0.5f, {0, 25, 100, 25}},
        {Image::FillMethod::Radial360, 0, 0.3f, {0, 0, 100, 50}},
    };
    Image image;
    image.SetType(Image::Type::Filled);
    for (const auto& c : cases) {
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        EXPECT_EQ(image.VisibleRect({0, 0, 100, 50}), c.visible) << static_cast<int>(c.method) << "/" << c.origin;
    }
    // Amounts outside 0 to 1 are clamped when they are set.
    image.SetFillAmount(1.7f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1);
    image.SetFillAmount(-1);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0);
}

TEST_F(FillAndArtTest, TheDrawListCarriesFillGreyAndSortingOrder) {
    MakeCamera({0, 0, -10}, 5);
    // Returns the renderer, so a caller can go on to change its material.
    auto sprite = [&](const std::string& name, int order, float z) {
        GameObject* o = World().CreateObject(name);
        o->GetTransform().SetPosition({0, 0, z});
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite("Tile_Land");
        r->SetSortingOrder(order);
        return r;
    };
    // Front is made first but must be drawn last, so creation order cannot pass for sorting. Order
    // 1 goes before 2. Between the two at 1 the farther goes first: from the camera at z -10,
    // BackFar is 15 away and BackNear 10.
    sprite("Front", 2, 0);
    sprite("BackFar", 1, 5);
    sprite("BackNear", 1, 0)->GetMaterial().SetFloat("_GrayScale", 1);
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* bar = canvas->GetGameObject().CreateChild("Bar");
    Place(*bar, {0, 0}, {200, 20});
    auto* image = bar->AddComponent<Image>();
    image->SetSprite("Bar_Fill");
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.4f);
    GameObject* label = canvas->GetGameObject().CreateChild("Label");
    Place(*label, {0, 100}, {300, 60});
    // The colour tags split the text into two runs, yet the label must still show up as one
    // command in the list below.
    label->AddComponent<Text>()->SetText("<color=#ff0000>3</color>/5");
    Frame();
    const auto& commands = backend->LastFrame().commands;
    std::vector<std::string> order;
    for (const auto& c : commands) order.push_back(c.source);
    // The canvas comes after the world's sprites, and its children follow in the order they were
    // made. An extra command for an object would fail this comparison too.
    EXPECT_EQ(order, (std::vector<std::string>{"BackFar", "BackNear", "Front", "Canvas/Bar", "Canvas/Label"}));
    EXPECT_FLOAT_EQ(Find("BackNear")->grayScale, 1);
    EXPECT_FLOAT_EQ(Find("Bar")->fill, 0.4f);
    EXPECT_EQ(Find("Label")->kind, DrawCommand::Kind::Text);
    EXPECT_NEAR(Find("Front")->screenRect.width, 1.9f * 96, 1e-3);  // a 190-pixel tile is 1.9 units, 96 pixels each
}

TEST_F(FillAndArtTest, AnUnknownSpriteDrawsTheFallbackAndIsLoggedOnce) {
    ArtLibrary library;
    // A recipe added under a name is used before a look is made up from that name.
    library.AddRecipe("Icon_Gold", {ArtShape::Coin, {1, 0.8f, 0.2f, 1}, {0.6f, 0.4f, 0, 1}, "", Color::White(), {64, 64}});
    EXPECT_EQ(library.Resolve("Icon_Gold").shape, ArtShape::Coin);
    // The second call must give the same look without a second log line.
    const ArtRecipe a = library.Resolve("Box_Mystery_105");
    const ArtRecipe b = library.Resolve("Box_Mystery_105");
    EXPECT_TRUE(a.fallback);
    // The 105 at the end of the name reads as level 5.
    EXPECT_EQ(a.level, 5);
    EXPECT_EQ(a.shape, b.shape);
    EXPECT_EQ(LogLines("sprite 'Box_Mystery_105' has no art file; drawn from its name"), 1);
    // Different chains look different; levels of one chain share a look.
    EXPECT_NE(ArtLibrary::Fallback("Shell_1_3").body, ArtLibrary::Fallback("Shell_2_3").body);
    EXPECT_EQ(ArtLibrary::Fallback("Shell_1_3").level, 3);
    // 1203 and 1207 differ just in the level at their end, so they belong to one chain and share a
    // shape.
    EXPECT_EQ(ArtLibrary::Fallback("Box_1203").shape, ArtLibrary::Fallback("Box_1207").shape);
    const ArtImage image = ArtPainter::Paint(a, 32, 32);
    int opaque = 0;
    // The bytes run red, green, blue, alpha, so the alphas stand at 3, 7, 11 and so on. Of the 32
    // * 32 = 1024 pixels more than 200 must be nearly opaque, which an empty picture would fail.
    for (size_t i = 3; i < image.rgba.size(); i += 4) opaque += image.rgba[i] > 200 ? 1 : 0;
    EXPECT_GT(opaque, 200);
}

TEST_F(FillAndArtTest, ShippedArtFilesDrawTilesCurrenciesAndPieceChains) {
    const ArtLibrary& art = hub->Art();
    for (const char* name : {"Tile_Land", "UI_icon_Diamonds", "UI_icon_gold", "UI_icon_power", "Plant_3_2", "Build_7_1", "Key_3_4"}) {
        const ArtRecipe recipe = art.Resolve(name);
        // Stops the test here if there is no drawing, because the file read next belongs to one.
        ASSERT_TRUE(recipe.svg) << name;
        EXPECT_EQ(std::filesystem::path(recipe.file).stem(), name);
        EXPECT_EQ(recipe.level, 0) << name;  // a drawing shows its level itself, without a badge
        EXPECT_FALSE(recipe.fallback) << name;
    }
    // A head picture with a file of its own draws it; a picture without one draws its piece.
    EXPECT_EQ(art.ArtFile("UI_pic_Alpaca_Head")->stem(), "UI_pic_Alpaca_Head");
    EXPECT_EQ(art.ArtFile("UI_pic_Plant_1_2")->stem(), art.ArtFile("Plant_1_2")->stem());
    EXPECT_EQ(LogLines("has no art file"), 0);
}

TEST_F(FillAndArtTest, WithoutItsFilesTheShippedRecipesStillDrawEveryChain) {
    const auto recipes = folder / "recipes";
    std::filesystem::create_directories(recipes);
    for (const auto& entry : std::filesystem::directory_iterator(AssetPaths().DataRoot() / "Art")) {
        // Copies the JSON recipes and leaves the drawings behind, so the library built on this
        // folder knows the names but has no art files.
        if (entry.path().extension() == ".json") std::filesystem::copy_file(entry.path(), recipes / entry.path().filename());
    }
    const ArtLibrary art(recipes);
    EXPECT_TRUE(art.ArtFiles().empty());
    EXPECT_EQ(art.Resolve("Tile_Land").shape, ArtShape::Diamond);
    // Without a drawing to show it, the level comes back: Key_3_4 gives 4 here and 0 when its file
    // is present.
    EXPECT_EQ(art.Resolve("Key_3_4").level, 4);
    EXPECT_EQ(art.Resolve("Palace_3").level, 0);  // the island number is not a level
    EXPECT_NE(art.Resolve("Plant_1_2").shape, art.Resolve("Build_1_2").shape);
    EXPECT_EQ(art.Resolve("UI_pic_Alpaca_Head").glyph, art.Resolve("Alpaca").glyph);
    EXPECT_FALSE(art.Resolve("Build_7_1").fallback);
    // The names above were all answered from recipes, so none may have been logged as drawn from
    // its name.
    EXPECT_EQ(LogLines("drawn from its name"), 0);
}
