import QtQuick 2.12
import "fixtures" as Fixtures

// The repeat loops section played through the real editor and run.
Fixtures.CoursePlaythrough {
    name: "CourseRepeatLoops"
    firstLevel: 14
    lastLevel: 35
}
