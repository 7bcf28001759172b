// Test main: QtSql and the locale need a Qt application object.
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The test tree's own ODBC driver list, also when the binary runs outside ctest.
    if (qEnvironmentVariableIsEmpty("ODBCSYSINI")) {
        qputenv("ODBCSYSINI", TEST_ODBCSYSINI);
        qputenv("ODBCINI", TEST_ODBCSYSINI "/odbc.ini");
    }
    // Qt's private runtime folder, also for the listing of the tests and the tool's processes.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", TEST_XDG_RUNTIME_DIR);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
