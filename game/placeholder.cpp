// Removed once the game's own sources exist.
