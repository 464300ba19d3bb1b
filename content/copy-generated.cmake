# Copies what another build tree of this source painted and synthesised (the sprites, the
# encrypted card art, the sounds) into this build's assets, for a build that shares them instead
# of making them again. The rest of assets/ this build makes itself.
# cmake -DFROM=<other build>/assets -DTO=<this build>/assets -P copy-generated.cmake
foreach(folder Sprites CardArtData)
  if(NOT IS_DIRECTORY "${FROM}/${folder}")
    message(FATAL_ERROR "${FROM}/${folder} is missing: build the tree it belongs to first")
  endif()
  file(COPY "${FROM}/${folder}" DESTINATION "${TO}")
endforeach()
file(GLOB sounds "${FROM}/Audio/*.wav")
if(NOT sounds)
  message(FATAL_ERROR "${FROM}/Audio holds no sounds: build the tree it belongs to first")
endif()
file(COPY ${sounds} DESTINATION "${TO}/Audio")
