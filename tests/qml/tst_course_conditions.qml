import QtQuick 2.12
import "fixtures" as Fixtures

// The conditions section played through the real editor and run.
Fixtures.CoursePlaythrough {
    name: "CourseConditions"
    firstLevel: 48
    lastLevel: 62
}
