// The banner on top of every screen, as the game draws it: the build makes
// banner.js from the game's own source of it.
export const bannerLines: readonly string[];
