TYPE Customer
id AS INTEGER
nam AS STRING * 30
balance AS DOUBLE
END TYPE
DIM c AS Customer
c.id = 1
