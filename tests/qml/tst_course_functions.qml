import QtQuick 2.12
import "fixtures" as Fixtures

// The functions section played through the real editor and run.
Fixtures.CoursePlaythrough {
    name: "CourseFunctions"
    firstLevel: 77
    lastLevel: 91
}
