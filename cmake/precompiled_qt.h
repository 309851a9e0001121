#include <QtCore>
#include <QtGui>
#include <QtQml>
#include <QtQuick>

#include "precompiled.h"
