#pragma once

/// The scene "GUI": the managers and the whole interface, which last for the rest of the run.
void BuildMainScene();
