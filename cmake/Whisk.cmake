# whisk_batches(VAR NAME SOURCE...): sets VAR to what target NAME compiles. Without WHISK_UNITY
# that is the sources themselves. With it, batch files of up to WHISK_UNITY_BATCH sources each
# (WHISK_UNITY_BATCH_<NAME> where the target sets a size of its own),
# filled in path order (a last source left alone joins the batch before it, unless they must
# stay apart), and each source with compile definitions of its own (its properties
# are set before the target is made) or listed in WHISK_UNITY_ALONE, compiled alone. Files
# named together in an entry of WHISK_UNITY_APART never share a batch: they define the same
# file-local name. A batch includes its sources by their path from the checkout, so two
# checkouts write the same batches and share the compiler cache.
set(WHISK_UNITY_APART
    "core/helpers/UIUtility.cpp core/helpers/Utility.cpp"
    "core/formatting/NumberFormat.cpp core/formatting/TimeSpanFormat.cpp"
    "online/webengine/CDiffieHellman.cpp online/webengine/CEncryptor.cpp"
    "online/services/AccountScreens.cpp online/services/AdsScreens.cpp"
    "online/services/AdsManager.cpp online/userlog/CachingLogInfo.cpp"
    "platform/engine/DataFolders.cpp platform/engine/Material.cpp platform/engine/PlayerPrefs.cpp"
    "platform/engine/Log.cpp platform/engine/MainThreadQueue.cpp"
    "platform/sdk/AdSdk.cpp platform/sdk/AttributionSdk.cpp platform/sdk/SocialSdk.cpp"
    "refdata/CReferenceManager.cpp refdata/ReferenceTables.cpp refdata/StageSaveData.cpp"
    "simulation/ActCustomer.cpp simulation/ActServer.cpp simulation/ActServerWork.cpp"
    "simulation/Order.cpp simulation/SpeechBubble.cpp"
    "simulation/ActServer.cpp simulation/TutorialManager.cpp"
    "ui/screens/BtnAdBoost.cpp ui/screens/BtnStageComplete.cpp ui/screens/CookingUpgrade.cpp ui/screens/PanelBuilding.cpp ui/screens/PanelMain.cpp ui/screens/PanelPopupCollection.cpp ui/screens/PanelPopupRestaurantUpgrade.cpp"
    "ui/screens/CookingUpgrade.cpp ui/widgets/UIObjectToggle.cpp"
    "tests/bignum/BigDecimalTest.cpp tests/bignum/BigDecimalTextTest.cpp"
    "tests/bignum/BigDecimalStepsTest.cpp tests/bignum/DecimalReferenceTest.cpp"
    "tests/content/AssetManagerTest.cpp tests/content/VersionManagerTest.cpp"
    "tests/flow/StagePhasesTest.cpp tests/popups/StageChangeScreensTest.cpp"
    "tests/userlog/CachingLogInfoTest.cpp tests/userlog/UserLogWriterTest.cpp")
# The heaviest units, compiled alone: each instantiates the codecs of every type or table of
# its library (20 to 65 CPU-s by itself), which a file sharing its batch would pay again on
# every change of its own.
set(WHISK_UNITY_ALONE
    platform/widgets/WidgetTypes.cpp
    refdata/CReferenceManager.cpp
    refdata/ReferenceTables.cpp
    simulation/SimulationTypes.cpp
    ui/UiTypes.cpp)
# Of those, the units whose code runs when types are registered, tables are read, or a scene or
# an object is read, copied or written (and the manager's lookups, a few a frame), not in a
# frame's steady work: compiled at -O1, which
# costs a fifth less to compile and gives the same results (the same IEEE operations, no
# fast-math; docs/build.md has the figures and the start-up times). SimulationTypes.cpp is not
# one: the behaviour tasks' step functions are made where they are registered.
set(WHISK_LOADING_UNITS
    platform/widgets/WidgetTypes.cpp
    refdata/CReferenceManager.cpp
    refdata/ReferenceTables.cpp
    ui/UiTypes.cpp)
# whisk_apart_entries(ENTRIES CLASH PATH [TAKEN...]): sets ENTRIES to the indices of the
# WHISK_UNITY_APART entries that name PATH, and CLASH to whether one of them is among TAKEN (the
# entries a batch already holds a file of).
function(whisk_apart_entries entries_var clash_var path)
  set(entries "")
  set(clash FALSE)
  set(entry_index 0)
  foreach(entry IN LISTS WHISK_UNITY_APART)
    string(REPLACE " " ";" members "${entry}")
    if(path IN_LIST members)
      list(APPEND entries ${entry_index})
      if(entry_index IN_LIST ARGN)
        set(clash TRUE)
      endif()
    endif()
    math(EXPR entry_index "${entry_index} + 1")
  endforeach()
  set(${entries_var} ${entries} PARENT_SCOPE)
  set(${clash_var} ${clash} PARENT_SCOPE)
endfunction()

function(whisk_batches var name)
  if(NOT WHISK_UNITY)
    set(${var} ${ARGN} PARENT_SCOPE)
    return()
  endif()
  set(sources ${ARGN})
  list(SORT sources)
  set(compiled "")
  set(waiting "")
  foreach(source IN LISTS sources)
    get_source_file_property(definitions "${source}" COMPILE_DEFINITIONS)
    file(RELATIVE_PATH path "${CMAKE_SOURCE_DIR}" "${source}")
    if(definitions OR path IN_LIST WHISK_UNITY_ALONE)
      list(APPEND compiled "${source}")
    else()
      list(APPEND waiting "${source}")
    endif()
  endforeach()
  set(size ${WHISK_UNITY_BATCH})
  if(DEFINED WHISK_UNITY_BATCH_${name})
    set(size ${WHISK_UNITY_BATCH_${name}})
  endif()
  set(index 0)
  while(waiting)
    set(text "")
    set(count 0)
    set(taken "")
    set(apart "")  # the entries of WHISK_UNITY_APART this batch already holds a file of
    foreach(source IN LISTS waiting)
      file(RELATIVE_PATH path "${CMAKE_SOURCE_DIR}" "${source}")
      whisk_apart_entries(entries clash "${path}" ${apart})
      if(NOT clash)
        string(APPEND text "#include \"${path}\"\n")
        list(APPEND taken "${source}")
        list(APPEND apart ${entries})
        math(EXPR count "${count} + 1")
        if(count EQUAL size)
          break()
        endif()
      endif()
    endforeach()
    list(REMOVE_ITEM waiting ${taken})
    # A last source left alone joins this batch instead, unless they must stay apart: an
    # object of its own would parse every header again for one file.
    list(LENGTH waiting left)
    if(left EQUAL 1)
      file(RELATIVE_PATH path "${CMAKE_SOURCE_DIR}" "${waiting}")
      whisk_apart_entries(entries clash "${path}" ${apart})
      if(NOT clash)
        string(APPEND text "#include \"${path}\"\n")
        set(waiting "")
      endif()
    endif()
    # Rewritten only when it changed, so an unchanged batch is not compiled again.
    set(batch "${CMAKE_CURRENT_BINARY_DIR}/batches/${name}-${index}.cpp")
    file(CONFIGURE OUTPUT "${batch}" CONTENT "// One unity batch of ${name} (cmake/Whisk.cmake).\n${text}" @ONLY)
    # GCC takes an included .cpp for a header and warns of every type of its anonymous
    # namespace that a test or a coroutine frame uses (-Wsubobject-linkage); in a batch that
    # is the file's own business.
    set_source_files_properties("${batch}" PROPERTIES COMPILE_OPTIONS "$<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>")
    list(APPEND compiled "${batch}")
    math(EXPR index "${index} + 1")
  endwhile()
  set(${var} ${compiled} PARENT_SCOPE)
endfunction()

# whisk_library(NAME DIR [DEPS ...]): one static library per folder, made of every .cpp below
# DIR, except those below a sub-folder that has a CMakeLists.txt of its own (a library of its
# own). Each library registers its component types from an explicit function (see
# docs/engine.md), so nothing depends on static initialisation and a missing dependency is a
# link error. A folder with no sources yet becomes an interface library.
function(whisk_library name dir)
  get_filename_component(root "${dir}" ABSOLUTE)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${root}/*.cpp")
  file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS "${root}/*/CMakeLists.txt")
  foreach(own_list IN LISTS own_lists)
    get_filename_component(own_dir "${own_list}" DIRECTORY)
    foreach(source IN LISTS sources)
      string(FIND "${source}" "${own_dir}/" at)
      if(at EQUAL 0)
        list(REMOVE_ITEM sources "${source}")
      endif()
    endforeach()
  endforeach()
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH path "${CMAKE_SOURCE_DIR}" "${source}")
    if(path IN_LIST WHISK_LOADING_UNITS)
      set_source_files_properties("${source}" PROPERTIES COMPILE_OPTIONS -O1)
    endif()
  endforeach()
  if(sources)
    whisk_batches(sources ${name} ${sources})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()
