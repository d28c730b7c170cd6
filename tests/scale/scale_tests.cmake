# The scale-out recipes of docs/scale-out.md run for real: a Slurm job array on a one-node
# cluster, and GNU parallel. Exit 77 means this machine cannot run them (the reason is printed).
foreach(recipe slurm_array parallel)
    add_test(NAME scale_${recipe}_test
        COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/${recipe}_test.sh $<TARGET_FILE:scalindo-batch>
                ${PROJECT_SOURCE_DIR}/docs/scale-out.md)
    set_tests_properties(scale_${recipe}_test PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
endforeach()
