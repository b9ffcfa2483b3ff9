Small one-point
FREE SPACE
14.2
0
512
1
   5
90
-250
1
   5
