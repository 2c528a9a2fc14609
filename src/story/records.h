#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "engine/core/math.h"
#include "framework/core/kelvarine.h"

// The script of an episode. The four effect enumerations share one numbering. A DURATION of 0 is the layer's default;
// one of -1 makes an effect that loops go on until it is skipped, and leaves any other no time at all.

namespace Kelvarine {

enum class kAUTO { None, Fast, Fast2x };
BOOST_DESCRIBE_ENUM(kAUTO, None, Fast, Fast2x)

struct VNSoundData {
    std::string BGM;
    std::string EFFECT;
};
BOOST_DESCRIBE_STRUCT(VNSoundData, (), (BGM, EFFECT))

struct VNBackgroundData {
    enum class kEFFECT {
        None,
        FadeOut,
        FadeIn,
        FadeInOut,
        FadeOutIn,
        Flicker,
        Tilt = 7,
        ZoomIn,
        ZoomOut,
        ZoomIn3Step,
        ZoomOut3Step,
        ExtremeZoomIn,
        HorizontalRotate,
        VerticalRotate,
        Reset,
        MoveCamera,
        LookLeft,
        LookRight,
        LookAround,
    };
    BOOST_DESCRIBE_NESTED_ENUM(kEFFECT, None, FadeOut, FadeIn, FadeInOut, FadeOutIn, Flicker, Tilt, ZoomIn, ZoomOut,
                               ZoomIn3Step, ZoomOut3Step, ExtremeZoomIn, HorizontalRotate, VerticalRotate, Reset,
                               MoveCamera, LookLeft, LookRight, LookAround)

    std::string IMAGE_NAME;  // empty hides the background
    kEFFECT EFFECT{};
    float DURATION = 0;
    float VALUE = 0;  // the factor of a zoom; 0 is the effect's own
};
BOOST_DESCRIBE_STRUCT(VNBackgroundData, (), (IMAGE_NAME, EFFECT, DURATION, VALUE))

struct VNIllustData {
    enum class kTYPE { Illust, CutScene, Video };
    BOOST_DESCRIBE_NESTED_ENUM(kTYPE, Illust, CutScene, Video)
    enum class kEFFECT {
        None,
        FadeOut,
        FadeIn,
        FadeInOut,
        FadeOutIn,
        Tilt = 7,
        ZoomIn,
        ZoomOut,
        ZoomIn3Step,
        ZoomOut3Step,
        ExtremeZoomIn,
        TurnOn,
        TurnOff,
        RotateBottomToRight,
        AppearLeft = 17,
        AppearRight,
    };
    BOOST_DESCRIBE_NESTED_ENUM(kEFFECT, None, FadeOut, FadeIn, FadeInOut, FadeOutIn, Tilt, ZoomIn, ZoomOut, ZoomIn3Step,
                               ZoomOut3Step, ExtremeZoomIn, TurnOn, TurnOff, RotateBottomToRight, AppearLeft,
                               AppearRight)

    kTYPE TYPE{};
    std::string IMAGE_NAME;  // one that is on the screen already is updated
    kEFFECT EFFECT{};
    float DURATION = 0;
    int POS_X = 0;
    int POS_Y = 0;
    float VALUE = 0;  // the factor of a zoom; 0 is the effect's own
};
BOOST_DESCRIBE_STRUCT(VNIllustData, (), (TYPE, IMAGE_NAME, EFFECT, DURATION, POS_X, POS_Y, VALUE))

struct VNScriptData {
    enum class kTYPE { CenterTalkBox, BottomTalkBox, NoneTalkBox };
    BOOST_DESCRIBE_NESTED_ENUM(kTYPE, CenterTalkBox, BottomTalkBox, NoneTalkBox)

    float SPEED = 0;      // 0 is 1
    int SELECT_TYPE = 0;  // the branch that the line belongs to; 0 for a line that every reader sees
    int NAME_CODE = 0;    // the text id of the speaker's name; 0 hides it
    std::string TEXT;     // empty hides the text box
    bool AUTO = false;    // the typing cannot be skipped
    kTYPE TYPE{};
};
BOOST_DESCRIBE_STRUCT(VNScriptData, (), (SPEED, SELECT_TYPE, NAME_CODE, TEXT, AUTO, TYPE))

struct VNScreenData {
    enum class kEFFECT {
        None,
        FadeOut,
        FadeIn,
        FadeInOut,
        FadeOutIn,
        Flicker,
        FlashOut = 7,
        Bounce = 13,
        Shaking = 21,
    };
    BOOST_DESCRIBE_NESTED_ENUM(kEFFECT, None, FadeOut, FadeIn, FadeInOut, FadeOutIn, Flicker, FlashOut, Bounce, Shaking)

    std::string IMAGE_NAME;  // empty, with no effect, hides the overlay
    kEFFECT EFFECT{};
    float DURATION = 0;
    float VALUE = 0;  // the peak of a bounce; 0 is the layer's own
};
BOOST_DESCRIBE_STRUCT(VNScreenData, (), (IMAGE_NAME, EFFECT, DURATION, VALUE))

struct VNCharacterData {
    enum class kEFFECT { None, FadeOut, FadeIn, ZoomIn = 8, ZoomOut };
    BOOST_DESCRIBE_NESTED_ENUM(kEFFECT, None, FadeOut, FadeIn, ZoomIn, ZoomOut)
    /// A Torso is not on stage: the first of a line shows in the text box.
    enum class kPOSITION { Center, Left, Right, Torso };
    BOOST_DESCRIBE_NESTED_ENUM(kPOSITION, Center, Left, Right, Torso)

    int CODE = 0;  // also the name of the body's picture
    int FACE = 0;  // the face's picture is CODE_FACE
    kEFFECT EFFECT{};
    kPOSITION POSITION{};
    float DURATION = 0;
};
BOOST_DESCRIBE_STRUCT(VNCharacterData, (), (CODE, FACE, EFFECT, POSITION, DURATION))

struct VNStorySelectData {
    int GROUP_CODE = 0;  // 0 offers no choice
    float TIME_LIMIT = 0;
};
BOOST_DESCRIBE_STRUCT(VNStorySelectData, (), (GROUP_CODE, TIME_LIMIT))

struct VNStoryInferenceData {
    int GROUP_CODE = 0;  // 0 offers no hotspot
    float TIME_LIMIT = 0;
};
BOOST_DESCRIBE_STRUCT(VNStoryInferenceData, (), (GROUP_CODE, TIME_LIMIT))

struct VNRewardData {
    int TYPE = 0;
    int ITEM_CODE = 0;  // 0 is no reward
    int QTY = 0;
};
BOOST_DESCRIBE_STRUCT(VNRewardData, (), (TYPE, ITEM_CODE, QTY))

/// One line of an episode. Lines are numbered from 1, in the order of their list.
struct VNStoryData {
    /// Any but None makes this the last line played.
    enum class kESCAPE { None, Success, Failure };
    BOOST_DESCRIBE_NESTED_ENUM(kESCAPE, None, Success, Failure)

    int INDEX = 0;
    VNSoundData SOUND;
    int VIB = 0;
    VNBackgroundData BG;
    std::vector<VNIllustData> ILLUST;
    VNScriptData SCRIPT;
    VNScreenData SCREEN_EFFECT;
    VNStorySelectData SELECT;
    std::vector<VNCharacterData> CHARACTER;
    VNStoryInferenceData INFERENCE;
    VNRewardData REWARD;
    kESCAPE ESCAPE{};
};
BOOST_DESCRIBE_STRUCT(VNStoryData, (),
                      (INDEX, SOUND, VIB, BG, ILLUST, SCRIPT, SCREEN_EFFECT, SELECT, CHARACTER, INFERENCE, REWARD,
                       ESCAPE))

struct VNIfData {
    int NEED_TYPE = 0;
    int NEED_INDEX = 0;
    int NEED_QTY = 0;
};
BOOST_DESCRIBE_STRUCT(VNIfData, (), (NEED_TYPE, NEED_INDEX, NEED_QTY))

struct VNSelectPayData {
    int NEED_INDEX = 0;
    int NEED_QTY = 0;
};
BOOST_DESCRIBE_STRUCT(VNSelectPayData, (), (NEED_INDEX, NEED_QTY))

/// One choice. Its conditions, price and rewards mean whatever the game's slot makes of them.
struct VNSelectData {
    int GROUP_CODE = 0;
    int SELECT_INDEX = 0;  // the id that the game keeps, to resume with
    int BUTTON_INDEX = 0;  // the branch starts with the line whose INDEX is one more
    bool AD = false;
    bool OR = false;
    std::vector<VNIfData> IF;
    VNSelectPayData PAY;
    std::vector<VNRewardData> REWARD;
};
BOOST_DESCRIBE_STRUCT(VNSelectData, (), (GROUP_CODE, SELECT_INDEX, BUTTON_INDEX, AD, OR, IF, PAY, REWARD))

/// One hotspot, in design units from the top left of the screen, y down.
struct VNInferenceData {
    int GROUP_CODE = 0;
    int INDEX = 0;
    int X = 0;
    int Y = 0;
    int WIDTH = 0;
    int HEIGHT = 0;
};
BOOST_DESCRIBE_STRUCT(VNInferenceData, (), (GROUP_CODE, INDEX, X, Y, WIDTH, HEIGHT))

/// In a template: a place on stage by kPOSITION, or the offset of a body or a face by character.
struct VNCharacterPosition {
    int CODE = 0;
    Vec2 POS{0};
};
BOOST_DESCRIBE_STRUCT(VNCharacterPosition, (), (CODE, POS))

/// In a template: where the talk box stands for a VNScriptData::kTYPE.
struct VNScriptPosition {
    int TYPE = 0;
    Vec2 POS{0};
};
BOOST_DESCRIBE_STRUCT(VNScriptPosition, (), (TYPE, POS))

}  // namespace Kelvarine
