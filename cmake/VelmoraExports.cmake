# SPDX-FileCopyrightText: 2026 The Velmora project
# SPDX-License-Identifier: GPL-3.0-or-later
# What a library lets its users include. Includes name the folder of what they include
# ("hardware/PortIo.h"); a library exports a folder of the build tree that holds one
# link of that name, to its own source folder (or to the headers given), and nothing
# else. A target thus sees the folders of the libraries it links and no other: an
# include that reaches past its links does not compile.
#
# velmora_export(TARGET [LAYER] [AS name] [DIR folder] [HEADERS file...]): TARGET exports
# its source folder (or DIR) as NAME (the folder's own name unless given), or only the
# HEADERS of it. An executable sees its export itself; a library passes it to its users.
# LAYER: a library of the product, whose includes the layering test checks against its
# links (velmora_layer adds a program of the product to that check).
function(velmora_export target)
  cmake_parse_arguments(ARG "LAYER" "AS;DIR" "HEADERS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(NOT ARG_AS)
    get_filename_component(ARG_AS ${ARG_DIR} NAME)
  endif()
  set(view ${PROJECT_BINARY_DIR}/exports/${target})
  if(ARG_HEADERS)
    file(MAKE_DIRECTORY ${view}/${ARG_AS})
    foreach(header IN LISTS ARG_HEADERS)
      file(CREATE_LINK ${ARG_DIR}/${header} ${view}/${ARG_AS}/${header} SYMBOLIC)
    endforeach()
  else()
    get_filename_component(parent ${view}/${ARG_AS} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${ARG_DIR} ${view}/${ARG_AS} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${view})
  else()
    target_include_directories(${target} PUBLIC ${view})
  endif()
  set_property(TARGET ${target} PROPERTY VELMORA_FOLDER ${ARG_AS})
  set_property(TARGET ${target} PROPERTY VELMORA_HEADERS ${ARG_HEADERS})
  if(ARG_LAYER)
    velmora_layer(${target})
  endif()
endfunction()

function(velmora_layer target)
  set_property(GLOBAL APPEND PROPERTY VELMORA_LAYER_TARGETS ${target})
endfunction()
