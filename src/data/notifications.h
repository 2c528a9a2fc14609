#pragma once

#include <boost/describe/enum.hpp>

// The game's screens by name, and what each can be told. The layer stack keys on a class that is only declared, so
// telling a screen something needs this header and not the screen's own:
//
//     GameManager::Instance().Notify<UITopBar>(kTOP_BAR_NOTIFY::UpdateAll);
//
// Each screen names its own codes with `using kNOTIFY = kTOP_BAR_NOTIFY;`.

namespace game {

class UIAbility;
class UIAutoPopup;
class UIBonus;
class UIBonusUnit;
class UIChangeToKey;
class UIChapter;
class UIClear;
class UIDealer;
class UIDealerUnit;
class UIFade;
class UIGameOver;
class UIInGame;
class UIInGameSkill;
class UIInGameTopBar;
class UILobby;
class UILobbyButton;
class UILogo;
class UIObtainItem;
class UIObtainMultiItem;
class UIPause;
class UIQuest;
class UIRelic;
class UIRelicOpenBox;
class UIRelicPopup;
class UISetting;
class UIShop;
class UIStageProgress;
class UITalent;
class UITitle;
class UITopBar;
class UITutorialHand;
class UIUpgrade;
class UIUpgradeSkillTree;
class UIValidClient;

/// For UITitle.
enum class kTITLE_NOTIFY { SignInFailure, BundleCheckCompelte };
BOOST_DESCRIBE_ENUM(kTITLE_NOTIFY, SignInFailure, BundleCheckCompelte)

/// For UITopBar. "Bone" is the piece currency; Update counts in place, Obtain flies the coins in first.
enum class kTOP_BAR_NOTIFY {
    UpdateGem,
    UpdateGold,
    UpdateBone,
    ObtainGem,
    ObtainGold,
    ObtainBone,
    UpdateAll,
    DumpItem,
    ChangeInGameLayer,
    ChangeDefaultLayer
};
BOOST_DESCRIBE_ENUM(kTOP_BAR_NOTIFY, UpdateGem, UpdateGold, UpdateBone, ObtainGem, ObtainGold, ObtainBone, UpdateAll,
                    DumpItem, ChangeInGameLayer, ChangeDefaultLayer)

/// For UILobbyButton, the tab bar.
enum class kLOBBY_BUTTON_NOTIFY { ShowShop, CheckAdShopBox, CheckUpgradeHero, CheckNewRelic };
BOOST_DESCRIBE_ENUM(kLOBBY_BUTTON_NOTIFY, ShowShop, CheckAdShopBox, CheckUpgradeHero, CheckNewRelic)

/// For UIChapter.
enum class kCHAPTER_NOTIFY { RemoveNoAdsUI, RefreshProduct, RefreshNewQuest };
BOOST_DESCRIBE_ENUM(kCHAPTER_NOTIFY, RemoveNoAdsUI, RefreshProduct, RefreshNewQuest)

/// For UIShop.
enum class kSHOP_NOTIFY { ShowEscapeButton, CheckValidPurchase, CheckSpecialProduct, RefreshProducts };
BOOST_DESCRIBE_ENUM(kSHOP_NOTIFY, ShowEscapeButton, CheckValidPurchase, CheckSpecialProduct, RefreshProducts)

/// For UIUpgrade. ShowSkillTree is sent with the touched row.
enum class kUPGRADE_NOTIFY { ShowSkillTree, HideSkillTree, RefreshSP, RefreshPrice };
BOOST_DESCRIBE_ENUM(kUPGRADE_NOTIFY, ShowSkillTree, HideSkillTree, RefreshSP, RefreshPrice)

/// For UIUpgradeSkillTree. SelectSlot is sent with the touched slot.
enum class kSKILL_TREE_NOTIFY { SelectSlot, RefreshSP };
BOOST_DESCRIBE_ENUM(kSKILL_TREE_NOTIFY, SelectSlot, RefreshSP)

/// For UIRelic. EquipItem is sent with the relic's card.
enum class kRELIC_NOTIFY { RefreshRelic, RefreshChest, RefreshEquipItem, EquipItem, HideEquipGuide };
BOOST_DESCRIBE_ENUM(kRELIC_NOTIFY, RefreshRelic, RefreshChest, RefreshEquipItem, EquipItem, HideEquipGuide)

/// For UIQuest.
enum class kQUEST_NOTIFY { RemoveEvilDragon, RefreshProduct };
BOOST_DESCRIBE_ENUM(kQUEST_NOTIFY, RemoveEvilDragon, RefreshProduct)

/// For UIInGame, the battle screen.
enum class kINGAME_NOTIFY { CheckEnemy, WaveStart, ReviveHero, HideUnit, ShowUnit, EnableAutoSkill, DisableAutoSkill };
BOOST_DESCRIBE_ENUM(kINGAME_NOTIFY, CheckEnemy, WaveStart, ReviveHero, HideUnit, ShowUnit, EnableAutoSkill,
                    DisableAutoSkill)

/// For UIInGameSkill, the skill bar. DeadHero and ReviveHero are sent with the hero.
enum class kINGAME_SKILL_NOTIFY {
    PauseSkillCharging,
    ResumeSkillCharging,
    DeadHero,
    ShowCancelArea,
    HideCancelArea,
    CancelSkill,
    ResetSkillLevel,
    ReviveHero,
    EnableAutoSkill,
    DisableAutoSkill,
    SkillFullCharing
};
BOOST_DESCRIBE_ENUM(kINGAME_SKILL_NOTIFY, PauseSkillCharging, ResumeSkillCharging, DeadHero, ShowCancelArea,
                    HideCancelArea, CancelSkill, ResetSkillLevel, ReviveHero, EnableAutoSkill, DisableAutoSkill,
                    SkillFullCharing)

/// For UIAbility.
enum class kABILITY_NOTIFY { PopAbility };
BOOST_DESCRIBE_ENUM(kABILITY_NOTIFY, PopAbility)

/// For UIStageProgress.
enum class kSTAGE_PROGRESS_NOTIFY { UpdateWave };
BOOST_DESCRIBE_ENUM(kSTAGE_PROGRESS_NOTIFY, UpdateWave)

/// For UIDealer.
enum class kDEALER_NOTIFY { RepositionGrid };
BOOST_DESCRIBE_ENUM(kDEALER_NOTIFY, RepositionGrid)

/// For UIClear, the result screen.
enum class kCLEAR_NOTIFY { Clear, GameOver };
BOOST_DESCRIBE_ENUM(kCLEAR_NOTIFY, Clear, GameOver)

}  // namespace game
