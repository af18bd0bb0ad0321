// Land close by: its baked picture with grain over it.
uniform sampler2D _MainTex;
uniform vec4 _Tiling;
uniform sampler2D _Grain;
uniform vec4 _GrainTiling;
uniform float _GrainRange;

VARYING vec4 vUv;
VARYING vec4 vHaze;
VARYING float vGrain;

#ifdef VERTEX
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    // Height shifts the grain, so that it is not drawn out into streaks on a cliff.
    vUv = vec4(aUv * _Tiling.xy + _Tiling.zw, (aUv + aPosition.y * vec2(0.45, 0.3)) * _GrainTiling.xy);
    vHaze = Haze(aPosition);
    vGrain = 2.0 - 2.0 * distance(aPosition, uEye) / _GrainRange;
}
#else
void main() {
    vec3 land = texture(_MainTex, vUv.xy, LandSharpening).rgb;
    vec2 grain = texture(_Grain, vUv.zw, LandSharpening).rg - 0.5;
    // Green land is growth and bright land is snow or sand; whatever else is rock.
    float soft = clamp(max((land.g - land.r) * 16.0 + 0.3, land.g * 6.0 - 3.4), 0.0, 1.0);
    float strength = clamp(vGrain, 0.0, 1.0) * (1.7 - 1.45 * land.g);
    oColor = vec4(land * ((1.0 + mix(grain.g, grain.r, soft) * strength) * vHaze.a) + vHaze.rgb, 1.0);
}
#endif
