-- The mask template table and its "NONE" template: every colour, element
-- type and line font selectable, no size limits, no layer filter.
CREATE TABLE "MASK_SELECTION" (
  "Template_Name" VARCHAR(255) NOT NULL PRIMARY KEY,
  "Colors_0_to_15_Selectable" INTEGER,
  "Colors_16_to_31_Selectable" INTEGER,
  "Colors_32_to_47_Selectable" INTEGER,
  "Colors_48_to_63_Selectable" INTEGER,
  "Point_Selectable" INTEGER,
  "Line_Selectable" INTEGER,
  "Polyline_Selectable" INTEGER,
  "Circle_Selectable" INTEGER,
  "Is_Circle_Radius" INTEGER,
  "Minimum_Circle" DOUBLE PRECISION,
  "Maximum_Circle" DOUBLE PRECISION,
  "Arc_Selectable" INTEGER,
  "Is_Arc_Radius" INTEGER,
  "Minimum_Arc" DOUBLE PRECISION,
  "Maximum_Arc" DOUBLE PRECISION,
  "Surface_Selectable" INTEGER,
  "Spline_Selectable" INTEGER,
  "Text_Selectable" INTEGER,
  "Dimension_Selectable" INTEGER,
  "Vector_Selectable" INTEGER,
  "ToolPath_Selectable" INTEGER,
  "Line_Mesh_Selectable" INTEGER,
  "Selectable_Layers" VARCHAR(255),
  "Selectable_Line_Font" INTEGER
);

INSERT INTO "MASK_SELECTION" VALUES (
  'NONE', 65535, 65535, 65535, 65535,
  1, 1, 1, 1, 0, -1, -1, 1, 1, -1, -1,
  1, 1, 1, 1, 1, 1, 1, '', 127
);
