# The scale-out recipes of docs/scale-out.md run for real: a Slurm job array on a one-node
# cluster, and GNU parallel. Exit 77 means this machine cannot run them (the reason is printed).
foreach(recipe slurm_array parallel)
    add_test(NAME scale_${recipe}_test
        COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/${recipe}_test.sh $<TARGET_FILE:scalindo-batch>
                ${PROJECT_SOURCE_DIR}/docs/scale-out.md)
    set_tests_properties(scale_${recipe}_test PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
endforeach()
# A shard killed with SIGKILL and run again resumes where it stopped.
add_test(NAME scale_resume_test
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/resume_test.sh $<TARGET_FILE:scalindo-batch>)
set_tests_properties(scale_resume_test PROPERTIES TIMEOUT 180)
# Mount paths, a full output file system, reruns under --overwrite update, one report shared.
add_test(NAME scale_cluster_rules_test
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/cluster_rules_test.sh $<TARGET_FILE:scalindo-batch>)
set_tests_properties(scale_cluster_rules_test PROPERTIES TIMEOUT 180)
# The streaming worker of docs/scale-out.md: its partition function, and Dask where installed.
add_test(NAME scale_stream_test
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/stream_test.sh $<TARGET_FILE:scalindo-batch>
            ${PROJECT_SOURCE_DIR}/docs/scale-out.md)
set_tests_properties(scale_stream_test PROPERTIES TIMEOUT 180)
