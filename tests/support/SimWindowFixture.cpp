#include "SimWindowFixture.h"

#include <QCoreApplication>

SimWindowFixture::~SimWindowFixture()
{
    SetTimerCountSource(nullptr);
}

void SimWindowFixture::nextStep()
{
    clickNext();
    QCoreApplication::processEvents();
}

void SimWindowFixture::wholePass()
{
    show();
    device.show();
    for (int step = 2; step <= 14; ++step)
        nextStep();
}
