import QtQuick 2.12
import "fixtures" as Fixtures

// The sequences section played through the real editor and run.
Fixtures.CoursePlaythrough {
    name: "CourseSequences"
    firstLevel: 1
    lastLevel: 13
}
