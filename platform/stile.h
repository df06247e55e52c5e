#pragma once

// The style's pixmap cache keys its pictures by the palette's identity, not by its colours;
// every load gives the controls new palettes of the same few colours, and every new key
// stays in the cache for the rest of the run. This style draws with one palette per set of
// colours, so a window loaded again reuses the keys of its first load.
void InstallaStileStabile();
