#pragma once

namespace game {

/// Introduces the outside services and the framework, which do not know one another. Once for each game, before its
/// first scene.
void ConnectServices();

}  // namespace game
