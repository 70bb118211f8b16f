// Runs the tests of a binary inside a QApplication, on the platform that CTest sets
// (offscreen), so that tests may create windows.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
