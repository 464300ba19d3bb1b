# Encrypts every picture of SOURCE_DIR into DEST_DIR with the card-art tool, keeping the name
# without its extension (card art is loaded by resource path, which carries none).
# cmake -DTOOL=tavolin-art -DSOURCE_DIR=... -DDEST_DIR=... -P encrypt-art.cmake
file(GLOB pictures "${SOURCE_DIR}/*.png" "${SOURCE_DIR}/*.jpg")
file(MAKE_DIRECTORY "${DEST_DIR}")
foreach(picture IN LISTS pictures)
  get_filename_component(name "${picture}" NAME_WE)
  execute_process(COMMAND "${TOOL}" encrypt "${picture}" "${DEST_DIR}/${name}.bytes" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "could not encrypt ${picture}")
  endif()
endforeach()
