# The three pieces the card-art key is built from (see CardArtCrypto). They are a build
# setting, never literals in the source: override them with -D for a build of your own; the
# encryptor (tavolin-art) and the game must be built with the same pieces.
set(TAVOLIN_ART_KEY_PART_A "1f2804c0af33c4ae" CACHE STRING "First card-art key piece: 8 bytes as 16 hex digits")
set(TAVOLIN_ART_KEY_PART_C "b51ce958fe2e0bea" CACHE STRING "Second card-art key piece: 8 bytes as 16 hex digits")
set(TAVOLIN_ART_KEY_PART_B "1901315946,179051612,566237328,1985759263,1651982270,103744098,1681126299,1679755067,772227039,729226762,572991810,555581080,1248921277,1222341299,845511563,75194778" CACHE STRING "Card-art key mask: 16 comma-separated 32-bit integers")
