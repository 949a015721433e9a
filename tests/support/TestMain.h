#pragma once

// Each test program defines this (in its folder's Types.cpp): it registers the component types
// of the libraries the program uses, before any test runs.
void RegisterTestTypes();
