# The gallery of shipped skins (docs/images/skins, drawn by
# scripts/render-skin-images.sh) as AppStream screenshots: the Default skin
# first, as software centres show the first one large, each captioned with its
# skin's name.

function(ostrel_skin_name ini out_var)
  file(STRINGS ${ini} lines REGEX "^SkinName=" LIMIT_COUNT 1)
  string(REGEX REPLACE "^SkinName=" "" name "${lines}")
  string(STRIP "${name}" name)
  string(REPLACE "&" "&amp;" name "${name}")
  set(${out_var} "${name}" PARENT_SCOPE)
endfunction()

function(ostrel_appstream_screenshots out_var)
  set(gallery ${PROJECT_SOURCE_DIR}/docs/images/skins)
  file(GLOB images RELATIVE ${gallery} CONFIGURE_DEPENDS ${gallery}/*.png)
  list(SORT images)
  list(REMOVE_ITEM images Default-skin.png)
  list(PREPEND images Default-skin.png)
  set(xml "")
  set(type default)
  foreach(image IN LISTS images)
    string(REGEX MATCH "^([^-]+)-(.+)\\.png$" _ ${image})
    set(ini ${PROJECT_SOURCE_DIR}/skin/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.ini)
    if(NOT EXISTS ${ini})
      message(FATAL_ERROR "docs/images/skins/${image} shows no shipped skin (no ${ini})")
    endif()
    ostrel_skin_name(${ini} caption)
    string(APPEND xml
      "    <screenshot type=\"${type}\">\n"
      "      <caption>${caption}</caption>\n"
      "      <image type=\"source\">${OSTREL_PROJECT_ADDRESS}docs/images/skins/${image}</image>\n"
      "    </screenshot>\n")
    set(type extra)
  endforeach()
  string(REGEX REPLACE "\n$" "" xml "${xml}")
  set(${out_var} "${xml}" PARENT_SCOPE)
endfunction()
