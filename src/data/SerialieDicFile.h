#pragma once

class GameLang;

/// For translators: writes the language's four lists, as they stand, to a dictionary file in "Assets/Resources" under
/// the data folder.
void SerialieDicFile(const GameLang& language);
