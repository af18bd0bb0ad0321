#pragma once

#include "scenes/gui/GuiScene.h"

class IncomingMessage;

/// The message box of the in-flight screen, "Message Box". It covers `parent`, so add it last; a tap anywhere, Enter
/// or the pad's A puts it away.
IncomingMessage& AddMessageBox(Parent parent);
