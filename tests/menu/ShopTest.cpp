// The shop, the menu heroes' poses, the turntable and the family materials, on small fixtures.

#include "content/Systems.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/GameTestWorld.hpp"
#include "game/SaveFile.hpp"
#include "menu/CustomChar.hpp"
#include "menu/MainSpider.hpp"
#include "menu/RotateCustomizeSpider.hpp"
#include "menu/Upgrades.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace game;
using namespace game::test;

namespace {

// Checks the menu's shop and hero display on hand-built objects instead of the real menu scene.
// The shop tests go through a preview, which selects an owned skin or raises the buy bar, and then
// a purchase, which changes coins, ownership and selection in the GameManager and writes the save
// file. The remaining tests cover the hero's pose on being shown, the turntable's spin while held,
// and the materials picted from the chosen family and outfit. The manager holds the state that the
// shop and the dresser read and change, so tests set its fields first and check them afterwards.
constexpr int kSkins = 6;

struct ShopWorld : GameTestWorld {
    GameManager& manager = MakeManager();
    // Members are built in the order they are declared, so the manager above already exists when
    // MakeShop adds the shop component.
    Upgrades& shop = MakeShop();

    Upgrades& MakeShop() {
        sr::Object& root = world.CreateObject("upgrades");
        auto& s = root.AddComponent<Upgrades>();
        for (int i = 0; i < kSkins; ++i) {
            sr::Object& model = world.CreateObject("skin" + std::to_string(i));
            // Skin 0 starts as the one visible model, so the rule that ShownModel checks, at most
            // one preview at a time, holds before the first preview too.
            model.SetActive(i == 0);
            s.characters.emplace_back(&model);
        }
        s.bottomO = &world.CreateObject("buy bar", &root);
        s.noCoinO = &world.CreateObject("no coins", &root);
        s.bottomO->SetActive(false);
        s.noCoinO->SetActive(false);
        s.coinText = &world.CreateObject("coins", &root).AddComponent<sr::ui::Text>();
        return s;
    }
    // Gives the index of the visible preview model, or -1 when none is up. A second visible model
    // fails the test here, so each call also checks that a preview hid the model before it.
    int ShownModel() const {
        int shown = -1;
        for (int i = 0; i < kSkins; ++i)
            if (shop.characters[static_cast<size_t>(i)]->ActiveSelf()) {
                EXPECT_EQ(shown, -1) << "two preview models shown";
                shown = i;
            }
        return shown;
    }
    bool Saved() const { return ReadSaveFile(folder.Path()).Ok(); }
};

TEST(Shop, APreviewSelectsOwnedSkinsAndOffersTheOthersForSale) {
    ShopWorld t;
    t.manager.skins = std::vector<bool>{true, false, true, false, false, false};
    t.manager.selectedSkin = 0;
    t.Frames(1);
    struct Step {
        int32_t skin;
        bool buyBar;
        int32_t selected;
    };
    // Only skins 0 and 2 are owned. Previewing 2 selects it; 3 and 1 raise the buy bar and leave
    // the selection at 2; 0 lowers the bar and is selected; 5 raises it again with 0 still
    // selected. The order matters, as each row's selection depends on the rows before.
    const Step steps[] = {{2, false, 2}, {3, true, 2}, {1, true, 2}, {0, false, 0}, {5, true, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.skin);
        t.shop.TryNewSkin(s.skin);
        EXPECT_EQ(t.shop.tempSkin, s.skin);
        EXPECT_EQ(t.ShownModel(), s.skin);
        EXPECT_EQ(t.shop.bottomO->ActiveSelf(), s.buyBar);
        EXPECT_EQ(t.manager.selectedSkin, s.selected);
    }
    // Selecting is not saving.
    EXPECT_FALSE(t.Saved());
    // A number with no model (a save file may hold any) changes nothing.
    for (int32_t bad : {-1, kSkins, 99}) {
        // The last good preview was skin 5, so both the visible model and tempSkin must stay at 5.
        // kSkins itself, 6, is the first index past the end.
        t.shop.TryNewSkin(bad);
        EXPECT_EQ(t.ShownModel(), 5);
        EXPECT_EQ(t.shop.tempSkin, 5);
    }
}

TEST(Shop, ABuyNeedsThirtyCoinsAndIsSaved) {
    struct Case {
        int32_t coins;
        bool bought;
        int32_t left;
    };
    // The cases sit on both sides of the price of 30: 29 is refused and kept whole, 30 is just
    // enough and leaves 0, and 75 leaves 45.
    for (const Case& c : {Case{29, false, 29}, Case{30, true, 0}, Case{75, true, 45}}) {
        SCOPED_TRACE(c.coins);
        ShopWorld t;
        t.manager.coins = c.coins;
        t.Frames(1);
        EXPECT_EQ(t.shop.coinText->text, std::to_string(c.coins));
        t.shop.TryNewSkin(4);
        ASSERT_TRUE(t.shop.bottomO->ActiveSelf());
        t.shop.BuyButton();
        EXPECT_EQ(t.manager.coins, c.left);
        EXPECT_EQ(t.shop.noCoinO->ActiveSelf(), !c.bought);
        EXPECT_EQ(t.shop.bottomO->ActiveSelf(), !c.bought);
        EXPECT_EQ((*t.manager.skins)[4], c.bought);
        EXPECT_EQ(t.manager.selectedSkin, c.bought ? 4 : 0);
        EXPECT_EQ(t.shop.coinText->text, std::to_string(c.left));
        sr::Result<LoadedSave> saved = ReadSaveFile(t.folder.Path());
        if (!c.bought) {
            // A refused purchase writes nothing, so the fresh folder still has no save file, and
            // the checks on saved values below must be skipped.
            EXPECT_TRUE(saved.Missing());
            continue;
        }
        ASSERT_TRUE(saved) << saved.GetError().message;
        EXPECT_EQ(saved.Value().data.coins, c.left);
        EXPECT_EQ(saved.Value().data.selectedSkin, 4);
        EXPECT_TRUE((*saved.Value().data.skins)[4]);
        // Previewed again, it is owned: no buy bar.
        t.shop.TryNewSkin(1);
        t.shop.TryNewSkin(4);
        EXPECT_FALSE(t.shop.bottomO->ActiveSelf());
        EXPECT_EQ(t.manager.selectedSkin, 4);
    }
}

TEST(Shop, EachShowingShowsTheCoinsGainedWhileItWasClosed) {
    ShopWorld t;
    t.manager.coins = 5;
    t.Frames(1);
    EXPECT_EQ(t.shop.coinText->text, "5");
    t.shop.GetObject().SetActive(false);
    t.manager.coins = 9;
    t.shop.GetObject().SetActive(true);
    // No frame runs between showing the shop and this check, so the text has to be refreshed by
    // the activation itself; a refresh that waited for the next frame would still read 5.
    EXPECT_EQ(t.shop.coinText->text, "9");
}

TEST(Shop, ASaveFileWithFewerSkinsThanTheShopStillSellsTheRest) {
    ShopWorld t;
    t.manager.skins = std::vector<bool>{true};
    t.manager.coins = 30;
    t.Frames(1);
    t.shop.TryNewSkin(3);
    EXPECT_TRUE(t.shop.bottomO->ActiveSelf());
    t.shop.BuyButton();
    ASSERT_EQ(t.manager.skins->size(), 4u);
    // The list grows just far enough to hold the bought index: buying 3 makes four entries, with
    // the skipped skins 1 and 2 filled in as not owned. Until then, an index past the end counts
    // as not owned and is offered for sale.
    EXPECT_EQ(*t.manager.skins, (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(t.manager.selectedSkin, 3);
}

TEST(MenuHero, EachPosTakesItsDisplayPose) {
    sr::AnimatorControllerDef def;
    // The layer starts in Idle, which no case expects, so ending in Stand or Pose shows that the
    // hero fired the matching trigger.
    sr::LayerDef layer{.name = "Base", .defaultState = "Idle"};
    layer.states = {{.name = "Idle"}, {.name = "Stand"}, {.name = "Pose"}};
    layer.transitions = {{.to = "Stand", .trigger = MainSpider::kStandTrigger},
                         {.to = "Pose", .trigger = MainSpider::kPoseTrigger}};
    def.layers.push_back(layer);
    const auto controller = sr::AnimatorController::Create(def);
    struct Case {
        int32_t pos;
        const char* state;
        sr::Vec3 position, angles;
    };
    const sr::Vec3 start{5, 1, 2}, startAngles{0, 30, 0};
    // A pos of 2 poses the hero where it already stands, 1 poses it at a fixed place, and 0 stands
    // it at another. The -4 row shows that a negative pos is treated like 0.
    const Case cases[] = {
        {2, "Pose", start, startAngles},
        {1, "Pose", {-0.82f, -0.22f, -8.5f}, {0, 177, 0}},
        {0, "Stand", {0.02f, 0.03f, -8.4f}, {2.8f, 103.3f, -5.3f}},
        {-4, "Stand", {0.02f, 0.03f, -8.4f}, {2.8f, 103.3f, -5.3f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos);
        GameTestWorld t;
        content::AddGameSystems(t.world);
        sr::Object& hero = t.world.CreateObject("MainSpider");
        // The hero is hidden while its transform, animator and pos are set, so that the activation
        // below finds them all in place.
        hero.SetActive(false);
        hero.GetTransform().SetPosition(start);
        hero.GetTransform().SetEulerAngles(startAngles);
        hero.AddComponent<sr::Animator>(controller);
        hero.AddComponent<MainSpider>().pos = c.pos;
        // Shown: the pose is taken.
        hero.SetActive(true);
        t.Frames(1);
        EXPECT_EQ(hero.GetComponent<sr::Animator>()->CurrentStateName(), c.state);
        const sr::Vec3 p = hero.GetTransform().Position(), a = hero.GetTransform().EulerAngles();
        EXPECT_NEAR(p.x, c.position.x, 1e-4);
        EXPECT_NEAR(p.y, c.position.y, 1e-4);
        EXPECT_NEAR(p.z, c.position.z, 1e-4);
        EXPECT_NEAR(a.x, c.angles.x, 1e-3);
        EXPECT_NEAR(a.y, c.angles.y, 1e-3);
        // Angles may read back a full turn away: -5.3 can come back as 354.7. The difference is
        // then 360, which the remainder turns into 0.
        EXPECT_NEAR(std::remainder(a.z - c.angles.z, 360.0f), 0, 1e-3);
    }
}

TEST(Turntable, HeldForHalfASecondThePreviewTurnsFiftyDegreesAboutItsUprightOnly) {
    GameTestWorld t;
    sr::Object& hero = t.world.CreateObject("MainSpider");
    hero.GetTransform().SetEulerAngles({2.8f, 103.3f, -5.3f});
    auto& turntable = t.world.CreateObject("turn").AddComponent<RotateCustomizeSpider>();
    turntable.customizeSp = &hero;
    t.Frames(10);
    EXPECT_NEAR(hero.GetTransform().EulerAngles().y, 103.3f, 1e-3);
    turntable.OnPointerDown({});
    EXPECT_TRUE(turntable.pressed);
    // Thirty frames are the half second of the test's name, so 50 degrees means 100 degrees a
    // second: 103.3 + 50 = 153.3. The 30 frames after the release must add nothing.
    t.Frames(30);
    turntable.OnPointerUp({});
    EXPECT_FALSE(turntable.pressed);
    t.Frames(30);
    const sr::Vec3 a = hero.GetTransform().EulerAngles();
    EXPECT_NEAR(a.y, 153.3f, 0.05f);
    EXPECT_NEAR(a.x, 2.8f, 1e-3);
    EXPECT_NEAR(a.z, 360 - 5.3f, 1e-3);

    // A hold cut off by the screen closing does not spin on when the screen comes back.
    turntable.OnPointerDown({});
    turntable.GetObject().SetActive(false);
    // No frame runs while the pointer is down, so any turn in the 10 frames that follow could only
    // come from a hold that outlived the deactivation.
    turntable.GetObject().SetActive(true);
    t.Frames(10);
    EXPECT_NEAR(hero.GetTransform().EulerAngles().y, 153.3f, 0.05f);
}

TEST(HeroFamilies, TheFamilyAndItsOutfitPickTheBodyAndJointMaterials) {
    GameTestWorld t;
    GameManager& manager = t.MakeManager();
    auto& dresser = t.world.CreateObject("CustomChar").AddComponent<CustomChar>();
    // Materials told apart by their red: family * 10 + outfit, joints + 100.
    auto materials = [](int family, int joint) {
        std::vector<sr::Material> out;
        out.reserve(3);
        for (int outfit = 0; outfit < 3; ++outfit)
            out.emplace_back(sr::Color{float(family * 10 + outfit + joint * 100), 0, 0, 1});
        return out;
    };
    dresser.polisAM = materials(0, 0);
    dresser.polisJM = materials(0, 1);
    dresser.ghostAM = materials(1, 0);
    dresser.ghostJM = materials(1, 1);
    dresser.lightAM = materials(2, 0);
    dresser.lightJM = materials(2, 1);
    manager.polisOutfit = 1;
    manager.ghostOutfit = 2;
    manager.lightOutfit = 0;
    struct Case {
        int32_t selectedChar;
        float body;
    };
    // With outfits 1, 2 and 0 set above, family 1 gives 1 * 10 + 2 = 12 and family 2 gives 2 * 10
    // + 0 = 20. Numbers out of range fall to the nearest family: -1 acts as 0 and 5 acts as 2.
    const Case cases[] = {{-1, 1}, {0, 1}, {1, 12}, {2, 20}, {5, 20}};
    // The same two renderers serve all cases, so each call has to replace the materials left by
    // the one before.
    sr::MeshRenderer body, joints;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selectedChar);
        manager.selectedChar = c.selectedChar;
        dresser.FindRightMat(body, joints);
        EXPECT_EQ(body.material.BaseColor().r, c.body);
        EXPECT_EQ(joints.material.BaseColor().r, c.body + 100);
        EXPECT_EQ(dresser.alphaMat.BaseColor().r, c.body);
        EXPECT_EQ(dresser.jointMat.BaseColor().r, c.body + 100);
    }
    // An outfit number the family has no material for takes its first.
    manager.selectedChar = 1;
    manager.ghostOutfit = 7;
    dresser.FindRightMat(body, joints);
    EXPECT_EQ(body.material.BaseColor().r, 10);
}

TEST(HeroFamilies, TheChoiceButtonsStoreTheFamilyAndStepItsOutfitRoundAndSave) {
    GameTestWorld t;
    GameManager& manager = t.MakeManager();
    auto& dresser = t.world.CreateObject("CustomChar").AddComponent<CustomChar>();
    // The outfit buttons wrap at the number of materials, so these lists need entries, though
    // default ones will do.
    dresser.ghostAM.resize(3);
    dresser.ghostJM.resize(3);
    dresser.FamilyButton(CustomChar::kGhost);
    EXPECT_EQ(manager.selectedChar, 1);
    // From outfit 0, three steps forward give 1, 2 and then 0 again; the step back below wraps the
    // other way, from 0 to 2. Only the chosen family moves, so polisOutfit stays 0.
    for (int32_t want : {1, 2, 0}) {
        dresser.OutfitButton(1);
        EXPECT_EQ(manager.ghostOutfit, want);
    }
    dresser.OutfitButton(-1);
    EXPECT_EQ(manager.ghostOutfit, 2);
    EXPECT_EQ(manager.polisOutfit, 0);
    sr::Result<LoadedSave> saved = ReadSaveFile(t.folder.Path());
    ASSERT_TRUE(saved) << saved.GetError().message;
    EXPECT_EQ(saved.Value().data.selectedChar, 1);
    EXPECT_EQ(saved.Value().data.ghostOutfit, 2);
}

} // namespace
