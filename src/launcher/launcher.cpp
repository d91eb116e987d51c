/*
 * Forwards to the shared HotfixLoader, which ignores calls after a completed start.
 */
#include "launcher/launcher.h"

namespace Game {

void Launcher::Start() { HotfixLoader::Instance().Start(); }

}  // namespace Game
