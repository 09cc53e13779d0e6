#pragma once
// Small helpers shared by the tests.
#include <QString>

namespace test_env {

// The folder where the build puts the programs (BRANVEL, DOVEDOVA, tools).
QString bin_dir();
// Whole content of a file as UTF-8 text; empty when it cannot be read.
QString read_text(const QString& path);

}  // namespace test_env
