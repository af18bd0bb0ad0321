#pragma once

/// The first scene: the emblem fades in to a short tune.
void BuildLoaderScene();
