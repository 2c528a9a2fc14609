#pragma once

// For the headers of screens, which hold their widgets by Ref and need no more than the names.
namespace widgets {

class Button;
class Grid;
class Label;
class ScrollView;
class Sprite;
class Toggle;
class TweenPosition;
class TweenScale;

}  // namespace widgets
