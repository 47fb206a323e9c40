' Draws a few shapes
SCREEN 1
FOR I = 1 TO 4
  CIRCLE (160, 100), I * 10
NEXT I
