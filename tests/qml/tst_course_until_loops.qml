import QtQuick 2.12
import "fixtures" as Fixtures

// The until loops section played through the real editor and run.
Fixtures.CoursePlaythrough {
    name: "CourseUntilLoops"
    firstLevel: 63
    lastLevel: 76
}
