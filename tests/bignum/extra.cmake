# The decimal type is checked against exact rational arithmetic from GMP.
target_link_libraries(${test_program} PRIVATE gmp gmpxx)
