#pragma once

// Each test program defines this (in its folder's Types.cpp, or in a registration file of
// support/ for a program of several folders): it registers the component types of the
// libraries the program uses, before any test runs.
void RegisterTestTypes();
