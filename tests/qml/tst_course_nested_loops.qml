import QtQuick 2.12
import "fixtures" as Fixtures

// The loops-in-a-loop section played through the real editor and run.
Fixtures.CoursePlaythrough {
    name: "CourseNestedLoops"
    firstLevel: 36
    lastLevel: 47
}
