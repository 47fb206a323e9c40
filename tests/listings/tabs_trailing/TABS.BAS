X = 1	
PRINT "A	B"		
Y = 2	 ' note	
