/*
 * Spells out template paths as compile-time constants, so that a mistyped name stops the build
 * instead of failing during play. Each constant deduces to const char* and points to a literal
 * with static lifetime, so nobody has to own or free it. The paths start at Prefabs/, use forward
 * slashes and carry no file extension. The groups follow the folders; where a constant's name and
 * its path differ, the path tells where the template lies. The compiler checks the names and not
 * the strings, so a path with no resource behind it still builds.
 */
#pragma once

/// The resource path of every template. Screens are pushed, and pools created, by these.
namespace game::Constants {

// These lie directly in Prefabs/Skill, outside the colour folders further down. Since each is a
// plain pointer, == between two of them compares addresses; wrap one in std::string_view to
// compare the text.
inline constexpr auto kPREFAB_SKILL_MARK = "Prefabs/Skill/SkillMark";
inline constexpr auto kPREFAB_SKILL_HEAL = "Prefabs/Skill/Heal";
inline constexpr auto kPREFAB_SKILL_AROUSAL = "Prefabs/Skill/Arousal";
inline constexpr auto kPREFAB_SKILL_ATTACK_BUFF = "Prefabs/Skill/AttackBuff";
inline constexpr auto kPREFAB_SKILL_SKILL_BUFF = "Prefabs/Skill/SkillBuff";
inline constexpr auto kPREFAB_SKILL_GROGGY_DEBUFF = "Prefabs/Skill/GroggyDebuff";
inline constexpr auto kPREFAB_SKILL_ENEMY_AROUND_HERO_AREA = "Prefabs/Skill/EnemyAroundHeroArea";
inline constexpr auto kPREFAB_SKILL_CHECK_HERO_AHEAD_AREA = "Prefabs/Skill/CheckHeroAheadArea";
inline constexpr auto kPREFAB_SKILL_CHECK_RANDOM_AREA = "Prefabs/Skill/CheckRandomArea";
inline constexpr auto kPREFAB_SKILL_ROCK = "Prefabs/Skill/Rock";
inline constexpr auto kPREFAB_SKILL_POISON = "Prefabs/Skill/Poison";
inline constexpr auto kPREFAB_SKILL_BIG_POISON = "Prefabs/Skill/BigPoison";
inline constexpr auto kPREFAB_SKILL_METEOR = "Prefabs/Skill/Meteor";

// LEVEL_n matches the number after Skill in the path. Buffs and skills of one colour and level are
// different templates: level 1 here is Buff/Blue/BlueBuffSkill1, while the blue skill of level 1
// is Skill/Blue/BlueSkill1. Blue has no buff for level 4, so code that turns a level into a path
// must handle the gap.
inline constexpr auto kPREFAB_BUFF_BLUE_LEVEL_1 = "Prefabs/Buff/Blue/BlueBuffSkill1";
inline constexpr auto kPREFAB_BUFF_BLUE_LEVEL_2 = "Prefabs/Buff/Blue/BlueBuffSkill2";
inline constexpr auto kPREFAB_BUFF_BLUE_LEVEL_3 = "Prefabs/Buff/Blue/BlueBuffSkill3";
// A SUB entry is a template with a path of its own, here the level 3 path with Sub added. A pool
// made for the main path does not cover it.
inline constexpr auto kPREFAB_BUFF_BLUE_LEVEL_3_SUB = "Prefabs/Buff/Blue/BlueBuffSkill3Sub";
inline constexpr auto kPREFAB_BUFF_BLUE_LEVEL_5 = "Prefabs/Buff/Blue/BlueBuffSkill5";

// The levels with a buff differ by colour. Green has 1, 2 and 5, and its SUB belongs to level 2,
// where blue has its own at level 3.
inline constexpr auto kPREFAB_BUFF_GREEN_LEVEL_1 = "Prefabs/Buff/Green/GreenBuffSkill1";
inline constexpr auto kPREFAB_BUFF_GREEN_LEVEL_2 = "Prefabs/Buff/Green/GreenBuffSkill2";
inline constexpr auto kPREFAB_BUFF_GREEN_LEVEL_2_SUB = "Prefabs/Buff/Green/GreenBuffSkill2Sub";
inline constexpr auto kPREFAB_BUFF_GREEN_LEVEL_5 = "Prefabs/Buff/Green/GreenBuffSkill5";

// Purple has buffs for levels 2 and 5 alone, so a table indexed by level needs a mark for the
// holes.
inline constexpr auto kPREFAB_BUFF_PURPLE_LEVEL_2 = "Prefabs/Buff/Purple/PurpleBuffSkill2";
inline constexpr auto kPREFAB_BUFF_PURPLE_LEVEL_5 = "Prefabs/Buff/Purple/PurpleBuffSkill5";

// Red starts at level 3, and its other buff is for level 5.
inline constexpr auto kPREFAB_BUFF_RED_LEVEL_3 = "Prefabs/Buff/Red/RedBuffSkill3";
inline constexpr auto kPREFAB_BUFF_RED_LEVEL_5 = "Prefabs/Buff/Red/RedBuffSkill5";

// Yellow has the same levels as blue, 1, 2, 3 and 5, but its SUB goes with level 1.
inline constexpr auto kPREFAB_BUFF_YELLOW_LEVEL_1 = "Prefabs/Buff/Yellow/YellowBuffSkill1";
inline constexpr auto kPREFAB_BUFF_YELLOW_LEVEL_1_SUB = "Prefabs/Buff/Yellow/YellowBuffSkill1Sub";
inline constexpr auto kPREFAB_BUFF_YELLOW_LEVEL_2 = "Prefabs/Buff/Yellow/YellowBuffSkill2";
inline constexpr auto kPREFAB_BUFF_YELLOW_LEVEL_3 = "Prefabs/Buff/Yellow/YellowBuffSkill3";
inline constexpr auto kPREFAB_BUFF_YELLOW_LEVEL_5 = "Prefabs/Buff/Yellow/YellowBuffSkill5";

// The shield belongs to no colour and no level, and lies directly in Prefabs/Buff. The boss shield
// further down is another template.
inline constexpr auto kPREFAB_BUFF_SHIELD = "Prefabs/Buff/Shield";

// Unlike the blue buffs, the blue skills run from 1 to 5 without a gap. Levels 2 to 5 have a SUB
// as well; level 1 has none.
inline constexpr auto kPREFAB_SKILL_BLUE_LEVEL_1 = "Prefabs/Skill/Blue/BlueSkill1";
inline constexpr auto kPREFAB_SKILL_BLUE_LEVEL_2 = "Prefabs/Skill/Blue/BlueSkill2";
inline constexpr auto kPREFAB_SKILL_BLUE_LEVEL_2_SUB = "Prefabs/Skill/Blue/BlueSkill2Sub";
inline constexpr auto kPREFAB_SKILL_BLUE_LEVEL_3 = "Prefabs/Skill/Blue/BlueSkill3";
inline constexpr auto kPREFAB_SKILL_BLUE_LEVEL_3_SUB = "Prefabs/Skill/Blue/BlueSkill3Sub";
inline constexpr auto kPREFAB_SKILL_BLUE_LEVEL_4 = "Prefabs/Skill/Blue/BlueSkill4";
inline constexpr auto kPREFAB_SKILL_BLUE_LEVEL_4_SUB = "Prefabs/Skill/Blue/BlueSkill4Sub";
inline constexpr auto kPREFAB_SKILL_BLUE_LEVEL_5 = "Prefabs/Skill/Blue/BlueSkill5";
inline constexpr auto kPREFAB_SKILL_BLUE_LEVEL_5_SUB = "Prefabs/Skill/Blue/BlueSkill5Sub";

// It lies in the Purple folder, but its file is CrowLevel2 and not PurpleSkill-something, so a
// path put together from colour and level would not reach it.
inline constexpr auto kPREFAB_SKILL_CROW_LEVEL_2 = "Prefabs/Skill/Purple/CrowLevel2";
// Purple levels come in threes: level 4, for example, has PurpleSkill4, PurpleSkill4Effect and
// PurpleSkill4Sub. A change to the file names of one level has to cover all three strings.
inline constexpr auto kPREFAB_SKILL_PURPLE_LEVEL_1 = "Prefabs/Skill/Purple/PurpleSkill1";
inline constexpr auto kPREFAB_SKILL_PURPLE_LEVEL_1_EFFECT = "Prefabs/Skill/Purple/PurpleSkill1Effect";
inline constexpr auto kPREFAB_SKILL_PURPLE_LEVEL_1_SUB = "Prefabs/Skill/Purple/PurpleSkill1Sub";
inline constexpr auto kPREFAB_SKILL_PURPLE_LEVEL_2 = "Prefabs/Skill/Purple/PurpleSkill2";
inline constexpr auto kPREFAB_SKILL_PURPLE_LEVEL_2_EFFECT = "Prefabs/Skill/Purple/PurpleSkill2Effect";
inline constexpr auto kPREFAB_SKILL_PURPLE_LEVEL_2_SUB = "Prefabs/Skill/Purple/PurpleSkill2Sub";
inline constexpr auto kPREFAB_SKILL_PURPLE_LEVEL_3 = "Prefabs/Skill/Purple/PurpleSkill3";
inline constexpr auto kPREFAB_SKILL_PURPLE_LEVEL_3_EFFECT = "Prefabs/Skill/Purple/PurpleSkill3Effect";
inline constexpr auto kPREFAB_SKILL_PURPLE_LEVEL_3_SUB = "Prefabs/Skill/Purple/PurpleSkill3Sub";
inline constexpr auto kPREFAB_SKILL_PURPLE_LEVEL_4 = "Prefabs/Skill/Purple/PurpleSkill4";
inline constexpr auto kPREFAB_SKILL_PURPLE_LEVEL_4_EFFECT = "Prefabs/Skill/Purple/PurpleSkill4Effect";
inline constexpr auto kPREFAB_SKILL_PURPLE_LEVEL_4_SUB = "Prefabs/Skill/Purple/PurpleSkill4Sub";
inline constexpr auto kPREFAB_SKILL_PURPLE_LEVEL_5 = "Prefabs/Skill/Purple/PurpleSkill5";
inline constexpr auto kPREFAB_SKILL_PURPLE_LEVEL_5_EFFECT = "Prefabs/Skill/Purple/PurpleSkill5Effect";
inline constexpr auto kPREFAB_SKILL_PURPLE_LEVEL_5_SUB = "Prefabs/Skill/Purple/PurpleSkill5Sub";
// This one has no level in its name or path, unlike the threes above.
inline constexpr auto kPREFAB_SKILL_PURPLE_SMALL_CROW = "Prefabs/Skill/Purple/PurpleSkillSmallCrow";

// Green has one template for each level from 1 to 5, with neither an EFFECT nor a SUB.
inline constexpr auto kPREFAB_SKILL_GREEN_LEVEL_1 = "Prefabs/Skill/Green/GreenSkill1";
inline constexpr auto kPREFAB_SKILL_GREEN_LEVEL_2 = "Prefabs/Skill/Green/GreenSkill2";
inline constexpr auto kPREFAB_SKILL_GREEN_LEVEL_3 = "Prefabs/Skill/Green/GreenSkill3";
inline constexpr auto kPREFAB_SKILL_GREEN_LEVEL_4 = "Prefabs/Skill/Green/GreenSkill4";
inline constexpr auto kPREFAB_SKILL_GREEN_LEVEL_5 = "Prefabs/Skill/Green/GreenSkill5";

// Yellow has the same shape as green. The skill constants have no red group, although the buffs
// do, so code that goes through the colours cannot treat both sets alike.
inline constexpr auto kPREFAB_SKILL_YELLOW_LEVEL_1 = "Prefabs/Skill/Yellow/YellowSkill1";
inline constexpr auto kPREFAB_SKILL_YELLOW_LEVEL_2 = "Prefabs/Skill/Yellow/YellowSkill2";
inline constexpr auto kPREFAB_SKILL_YELLOW_LEVEL_3 = "Prefabs/Skill/Yellow/YellowSkill3";
inline constexpr auto kPREFAB_SKILL_YELLOW_LEVEL_4 = "Prefabs/Skill/Yellow/YellowSkill4";
inline constexpr auto kPREFAB_SKILL_YELLOW_LEVEL_5 = "Prefabs/Skill/Yellow/YellowSkill5";

// In the UI folders a screen lies beside the parts that carry its name: UIAbility with
// UIAbilitySlot and UIAbilityAlarm. Each part has its own path and is looked up by itself.
inline constexpr auto kPREFAB_UI_ABILITY = "Prefabs/UI/Ability/UIAbility";
inline constexpr auto kPREFAB_UI_ABILITY_SLOT = "Prefabs/UI/Ability/UIAbilitySlot";
inline constexpr auto kPREFAB_UI_ABILITY_ALARM = "Prefabs/UI/Ability/UIAbilityAlarm";

// The bonus and dealer folders are built alike, with a screen, a Slot and a Unit. Their parts are
// still separate templates.
inline constexpr auto kPREFAB_UI_BONUS = "Prefabs/UI/Bonus/UIBonus";
inline constexpr auto kPREFAB_UI_BONUS_SLOT = "Prefabs/UI/Bonus/UIBonusSlot";
inline constexpr auto kPREFAB_UI_BONUS_UNIT = "Prefabs/UI/Bonus/UIBonusUnit";

inline constexpr auto kPREFAB_UI_CLEAR = "Prefabs/UI/Clear/UIClear";
inline constexpr auto kPREFAB_UI_CLEAR_ITEM_SLOT = "Prefabs/UI/Clear/UIClearItemSlot";

// The folder Common does not show in the constants: UIToast is kPREFAB_UI_TOAST, with no COMMON in
// it. Look for these by file name.
inline constexpr auto kPREFAB_UI_ASSET_DIRECTION = "Prefabs/UI/Common/UIAssetDirection";
inline constexpr auto kPREFAB_UI_ASSET_SLOT = "Prefabs/UI/Common/UIAssetSlot";
inline constexpr auto kPREFAB_UI_FADE = "Prefabs/UI/Common/UIFade";
inline constexpr auto kPREFAB_UI_TOAST = "Prefabs/UI/Common/UIToast";
inline constexpr auto kPREFAB_UI_NETWORK_PROGRESS = "Prefabs/UI/Common/UINetworkProgress";
inline constexpr auto kPREFAB_UI_TOP_BAR = "Prefabs/UI/Common/UITopBar";

inline constexpr auto kPREFAB_UI_DEALER = "Prefabs/UI/Dealer/UIDealer";
inline constexpr auto kPREFAB_UI_DEALER_SLOT = "Prefabs/UI/Dealer/UIDealerSlot";
inline constexpr auto kPREFAB_UI_DEALER_UNIT = "Prefabs/UI/Dealer/UIDealerUnit";

inline constexpr auto kPREFAB_UI_GAME_OVER = "Prefabs/UI/GameOver/UIGameOver";
inline constexpr auto kPREFAB_UI_GAME_OVER_HERO = "Prefabs/UI/GameOver/UIGameOverHero";

// INGAME in the constant need not be in the file name: UIAbilityPoint, UIDamage and
// UIStageProgress lack it, while UIInGameSkill has it. The path cannot be worked out from the
// constant.
inline constexpr auto kPREFAB_UI_INGAME_ABILITY_POINT = "Prefabs/UI/InGame/UIAbilityPoint";
inline constexpr auto kPREFAB_UI_INGAME_DAMAGE = "Prefabs/UI/InGame/UIDamage";
inline constexpr auto kPREFAB_UI_INGAME = "Prefabs/UI/InGame/UIInGame";
inline constexpr auto kPREFAB_UI_INGAME_SKILL = "Prefabs/UI/InGame/UIInGameSkill";
inline constexpr auto kPREFAB_UI_INGAME_SKILL_SLOT = "Prefabs/UI/InGame/UIInGameSkillSlot";
// The prefix is UO here, so a search for kPREFAB_UI_ passes over this one. It is also a different
// template from kPREFAB_UI_TOP_BAR, which lies in Common. Renaming the constant touches its users,
// but the string must stay as the resource is called.
inline constexpr auto kPREFAB_UO_INGAME_TOP_BAR = "Prefabs/UI/InGame/UIInGameTopBar";
inline constexpr auto kPREFAB_UI_INGAME_STAGE_PROGRESS = "Prefabs/UI/InGame/UIStageProgress";

// The folder is Item, whereas the constants say DROP.
inline constexpr auto kPREFAB_UI_DROP_GOLD = "Prefabs/UI/Item/UIDropGold";
inline constexpr auto kPREFAB_UI_DROP_ITEM = "Prefabs/UI/Item/UIDropItem";
inline constexpr auto kPREFAB_UI_DROP_PIECE = "Prefabs/UI/Item/UIDropPiece";

inline constexpr auto kPREFAB_UI_LOGO = "Prefabs/UI/Logo/UILogo";

inline constexpr auto kPREFAB_UI_PAUSE = "Prefabs/UI/Pause/UIPause";
inline constexpr auto kPREFAB_UI_PAUSE_ABILITY_SLOT = "Prefabs/UI/Pause/UIPauseAbilitySlot";

// Mind the capitals: the folder is Popup and one file is UIAutoPopup, but the plain popup and its
// button are UIPopUp and UIPopUpButton. Where lookup is case-sensitive, making them uniform in the
// strings alone would lose the resource.
inline constexpr auto kPREFAB_UI_AUTO_POPUP = "Prefabs/UI/Popup/UIAutoPopup";
inline constexpr auto kPREFAB_UI_CHANGE_TO_KEY = "Prefabs/UI/Popup/UIChangeToKey";
inline constexpr auto kPREFAB_UI_OBTAIN_ITEM = "Prefabs/UI/Popup/UIObtainItem";
inline constexpr auto kPREFAB_UI_OBTAIN_MULTI_ITEM = "Prefabs/UI/Popup/UIObtainMultiItem";
inline constexpr auto kPREFAB_UI_OBTAIN_SLOT = "Prefabs/UI/Popup/UIObtainSlot";
inline constexpr auto kPREFAB_UI_POPUP = "Prefabs/UI/Popup/UIPopUp";
inline constexpr auto kPREFAB_UI_POPUP_BUTTON = "Prefabs/UI/Popup/UIPopUpButton";

// The lobby and its button lie directly in the Lobby folder. The lobby's features follow, each in
// a subfolder named after it.
inline constexpr auto kPREFAB_UI_LOBBY = "Prefabs/UI/Lobby/UILobby";
inline constexpr auto kPREFAB_UI_LOBBY_BUTTON = "Prefabs/UI/Lobby/UILobbyButton";

inline constexpr auto kPREFAB_UI_LOBBY_CHAPTER = "Prefabs/UI/Lobby/Chapter/UIChapter";
inline constexpr auto kPREFAB_UI_LOBBY_CHAPTER_SLOT = "Prefabs/UI/Lobby/Chapter/UIChapterSlot";

inline constexpr auto kPREFAB_UI_LOBBY_QUEST = "Prefabs/UI/Lobby/Quest/UIQuest";
inline constexpr auto kPREFAB_UI_LOBBY_QUEST_SLOT = "Prefabs/UI/Lobby/Quest/UIQuestSlot";

// UIRelicPopup is the relic feature's own popup and is not the general kPREFAB_UI_POPUP.
inline constexpr auto kPREFAB_UI_LOBBY_RELIC = "Prefabs/UI/Lobby/Relic/UIRelic";
inline constexpr auto kPREFAB_UI_LOBBY_RELIC_CHEST = "Prefabs/UI/Lobby/Relic/UIRelicChest";
inline constexpr auto kPREFAB_UI_LOBBY_RELIC_HERO = "Prefabs/UI/Lobby/Relic/UIRelicHero";
inline constexpr auto kPREFAB_UI_LOBBY_RELIC_ITEM_SLOT = "Prefabs/UI/Lobby/Relic/UIRelicItemSlot";
inline constexpr auto kPREFAB_UI_LOBBY_RELIC_POPUP = "Prefabs/UI/Lobby/Relic/UIRelicPopup";
inline constexpr auto kPREFAB_UI_LOBBY_RELIC_OPEN_BOX = "Prefabs/UI/Lobby/Relic/UIRelicOpenBox";

inline constexpr auto kPREFAB_UI_LOBBY_SETTING = "Prefabs/UI/Lobby/Setting/UISetting";

// Each kind of goods has its own slot template, from boxes to specials. The constants share one
// type, so the compiler cannot notice a gem slot passed where a gold slot was meant.
inline constexpr auto kPREFAB_UI_LOBBY_SHOP = "Prefabs/UI/Lobby/Shop/UIShop";
inline constexpr auto kPREFAB_UI_LOBBY_SHOP_BOX_SLOT = "Prefabs/UI/Lobby/Shop/UIShopBoxSlot";
inline constexpr auto kPREFAB_UI_LOBBY_SHOP_GEM_SLOT = "Prefabs/UI/Lobby/Shop/UIShopGemSlot";
inline constexpr auto kPREFAB_UI_LOBBY_SHOP_GOLD_SLOT = "Prefabs/UI/Lobby/Shop/UIShopGoldSlot";
inline constexpr auto kPREFAB_UI_LOBBY_SHOP_PIECE_SLOT = "Prefabs/UI/Lobby/Shop/UIShopPieceSlot";
inline constexpr auto kPREFAB_UI_LOBBY_SHOP_PET_SLOT = "Prefabs/UI/Lobby/Shop/UIShopPetSlot";
inline constexpr auto kPREFAB_UI_LOBBY_SHOP_SPECIAL_SLOT = "Prefabs/UI/Lobby/Shop/UIShopSpecialSlot";

inline constexpr auto kPREFAB_UI_LOBBY_TALENT = "Prefabs/UI/Lobby/Talent/UITalent";
inline constexpr auto kPREFAB_UI_LOBBY_TALENT_EFFECT = "Prefabs/UI/Lobby/Talent/UITalentEffect";
inline constexpr auto kPREFAB_UI_LOBBY_TALENT_SLOT = "Prefabs/UI/Lobby/Talent/UITalentSlot";

// UPGRADE_SLOT and UPGRADE_SKILL_SLOT are different templates, and so are the two effects,
// SLOT_EFFECT and SKILL_EFFECT. The names differ by a word, so compare the path before swapping
// one for another.
inline constexpr auto kPREFAB_UI_LOBBY_UPGRADE = "Prefabs/UI/Lobby/Upgrade/UIUpgrade";
inline constexpr auto kPREFAB_UI_LOBBY_UPGRADE_SKILL_EFFECT = "Prefabs/UI/Lobby/Upgrade/UIUpgradeSkillEffect";
inline constexpr auto kPREFAB_UI_LOBBY_UPGRADE_SKILL_SLOT = "Prefabs/UI/Lobby/Upgrade/UIUpgradeSkillSlot";
inline constexpr auto kPREFAB_UI_LOBBY_UPGRADE_SKILL_TREE = "Prefabs/UI/Lobby/Upgrade/UIUpgradeSkillTree";
inline constexpr auto kPREFAB_UI_LOBBY_UPGRADE_SLOT = "Prefabs/UI/Lobby/Upgrade/UIUpgradeSlot";
inline constexpr auto kPREFAB_UI_LOBBY_UPGRADE_SLOT_EFFECT = "Prefabs/UI/Lobby/Upgrade/UIUpgradeSlotEffect";

inline constexpr auto kPREFAB_UI_TITLE = "Prefabs/UI/Title/UITitle";

inline constexpr auto kPREFAB_UI_TUTORIAL_HAND = "Prefabs/UI/Tutorial/UITutorialHand";

inline constexpr auto kPREFAB_UI_VALID_CLIENT = "Prefabs/UI/ValidClient/UIValidClient";

// These four say UI but lie in Prefabs/Unit/Bullet, among the unit templates. Go by the path when
// sorting constants by kind.
inline constexpr auto kPREFAB_UI_ARROW = "Prefabs/Unit/Bullet/Arrow";
inline constexpr auto kPREFAB_UI_EVIL_ARROW = "Prefabs/Unit/Bullet/EvilArrow";
inline constexpr auto kPREFAB_UI_BULLET = "Prefabs/Unit/Bullet/Bullet";
inline constexpr auto kPREFAB_UI_DRAGON_BALL = "Prefabs/Unit/Bullet/DragonBall";

// Each dragon is paired with a ball whose path is the dragon's with Ball added. Neither is the
// DragonBall of the Bullet folder.
inline constexpr auto kPREFAB_UNIT_DRAGON_ENEMY = "Prefabs/Unit/Dragon/EnemyDragon";
inline constexpr auto kPREFAB_UNIT_DRAGON_ENEMY_BALL = "Prefabs/Unit/Dragon/EnemyDragonBall";
inline constexpr auto kPREFAB_UNIT_DRAGON_EVIL = "Prefabs/Unit/Dragon/EvilDragon";
inline constexpr auto kPREFAB_UNIT_DRAGON_EVIL_BALL = "Prefabs/Unit/Dragon/EvilDragonBall";

inline constexpr auto kPREFAB_UNIT_ENEMY_BOSS_SHIELD = "Prefabs/Unit/Enemy/BossShield";
inline constexpr auto kPREFAB_UNIT_ENEMY_BOSS_EARTHQUAKE = "Prefabs/Unit/Enemy/BossEarthquake";
inline constexpr auto kPREFAB_UNIT_ENEMY_BOSS_LIGHTNING = "Prefabs/Unit/Enemy/BossLightning";
inline constexpr auto kPREFAB_UNIT_ENEMY_BOSS_TELEPORT = "Prefabs/Unit/Enemy/BossTeleport";
// Bosses 1 to 4 map straight to EnemyBoss1 to EnemyBoss4. A constant cannot be looked up by number
// at run time, so a boss picked by index needs a switch or a table that grows with this list.
inline constexpr auto kPREFAB_UNIT_ENEMY_BOSS_1 = "Prefabs/Unit/Enemy/EnemyBoss1";
inline constexpr auto kPREFAB_UNIT_ENEMY_BOSS_2 = "Prefabs/Unit/Enemy/EnemyBoss2";
inline constexpr auto kPREFAB_UNIT_ENEMY_BOSS_3 = "Prefabs/Unit/Enemy/EnemyBoss3";
inline constexpr auto kPREFAB_UNIT_ENEMY_BOSS_4 = "Prefabs/Unit/Enemy/EnemyBoss4";
inline constexpr auto kPREFAB_UNIT_ENEMY_ARCHER = "Prefabs/Unit/Enemy/EnemyArcher";
inline constexpr auto kPREFAB_UNIT_ENEMY_KNIGHT = "Prefabs/Unit/Enemy/EnemyKnight";
inline constexpr auto kPREFAB_UNIT_ENEMY_WIZARD = "Prefabs/Unit/Enemy/EnemyWizard";
inline constexpr auto kPREFAB_UNIT_ENEMY_TOMBSTONE = "Prefabs/Unit/Enemy/EnemyTombstone";
// The file is plain Death, without the Enemy that starts the names of the units above it.
inline constexpr auto kPREFAB_UNIT_ENEMY_DEATH = "Prefabs/Unit/Enemy/Death";

// The hero folder also holds the summon templates. DestroySummon is among them, though its
// constant does not say HERO.
inline constexpr auto kPREFAB_UNIT_HERO = "Prefabs/Unit/Hero/HeroUnit";
inline constexpr auto kPREFAB_UNIT_DESTROY_SUMMON = "Prefabs/Unit/Hero/DestroySummon";
inline constexpr auto kPREFAB_UNIT_HERO_EVIL_KNIGHT = "Prefabs/Unit/Hero/EvilKnightUnit";
inline constexpr auto kPREFAB_UNIT_HERO_EVIL_ARCHER = "Prefabs/Unit/Hero/EvilArcherUnit";
inline constexpr auto kPREFAB_UNIT_HERO_SUMMON = "Prefabs/Unit/Hero/HeroSummon";

// The files of the pets start with Hero and the constants do not: CACTUS_PET is HeroCactusPet. The
// summon effect has no Hero in either.
inline constexpr auto kPREFAB_UNIT_PET_SUMMON_EFFECT = "Prefabs/Unit/Pet/PetSummonEffect";
inline constexpr auto kPREFAB_UNIT_CACTUS_PET = "Prefabs/Unit/Pet/HeroCactusPet";
inline constexpr auto kPREFAB_UNIT_DRAGON_TAIL_PET = "Prefabs/Unit/Pet/HeroDragonTailPet";
inline constexpr auto kPREFAB_UNIT_HEALER_PET = "Prefabs/Unit/Pet/HeroHealerPet";
inline constexpr auto kPREFAB_UNIT_SUPER_PET_A = "Prefabs/Unit/Pet/HeroSuperPetA";
inline constexpr auto kPREFAB_UNIT_SUPER_PET_B = "Prefabs/Unit/Pet/HeroSuperPetB";
// The constant is spelled SUPET and the path Super; a search for SUPER_PET misses it. It lies with
// the pets, not in the Bullet folder.
inline constexpr auto kPREFAB_UNIT_BULLET_SUPET_PET_B = "Prefabs/Unit/Pet/BulletSuperPetB";

}  // namespace game::Constants
